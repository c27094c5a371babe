/*
 * Keeps the process-wide source resolver in a static that setSourceResolver swaps. It fills a
 * sound's source at construction and starts playback on the current backend, wrapping the returned
 * channel id in a SoundChannel.
 */
#include "runtime/media/Sound.h"

namespace runtime {

namespace {
Sound::SourceResolver& sourceResolver()
{
    static Sound::SourceResolver resolver;
    return resolver;
}
}

Sound::SourceResolver Sound::setSourceResolver(SourceResolver resolver)
{
    SourceResolver previous = std::move(sourceResolver());
    sourceResolver() = std::move(resolver);
    return previous;
}

void Sound::construct()
{
    if (sourceResolver()) {
        if (auto source = sourceResolver()(className()))
            m_source = std::move(*source);
    }
}

SoundChannelPtr Sound::play(double startMs, int loops)
{
    auto backend = AudioBackend::current();
    // A source with neither id nor path means the sound has nothing to play.
    if (!backend || (m_source.id.empty() && m_source.path.empty()))
        return nullptr;
    // Written as a negated test so that NaN, which fails every comparison, also becomes 0.
    if (!(startMs > 0))
        startMs = 0;
    // A backend may read a negative count as "forever"; the script meaning
    // is "once".
    if (loops < 0)
        loops = 0;
    auto channel = backend->play(m_source, startMs, loops);
    if (!channel)
        return nullptr;
    // The channel holds the backend only weakly, so its stop does nothing once the backend is
    // replaced and freed.
    return std::make_shared<SoundChannel>(backend, *channel);
}

}
