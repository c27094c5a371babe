#include "runtime/Sound.h"

namespace runtime {

SoundChannelPtr Sound::play(double startMs, int loops)
{
    auto backend = AudioBackend::current();
    if (!backend || (m_source.id.empty() && m_source.path.empty()))
        return nullptr;
    if (!(startMs > 0))
        startMs = 0;
    // A backend may read a negative count as "forever"; the script meaning
    // is "once".
    if (loops < 0)
        loops = 0;
    auto channel = backend->play(m_source, startMs, loops);
    if (!channel)
        return nullptr;
    return std::make_shared<SoundChannel>(backend, *channel);
}

}
