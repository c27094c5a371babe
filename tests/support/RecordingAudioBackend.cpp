/*
 * Records each play, stop and stopAll call instead of producing sound; play hands out channel ids
 * from 1 upward, and a refused play neither records nor uses an id.
 */
#include "support/RecordingAudioBackend.h"

namespace runtime {

std::optional<AudioBackend::ChannelId> RecordingAudioBackend::play(const SoundSource& source, double startMs, int loops)
{
    if (m_refusePlays)
        return std::nullopt;
    ChannelId channel = m_nextChannel++;
    m_plays.push_back(Play { source, startMs, loops, channel });
    return channel;
}

void RecordingAudioBackend::stop(ChannelId channel)
{
    m_stopped.push_back(channel);
}

void RecordingAudioBackend::stopAll()
{
    ++m_stopAllCount;
}

std::vector<std::string> RecordingAudioBackend::playedIds() const
{
    std::vector<std::string> ids;
    ids.reserve(m_plays.size());
    for (auto& play : m_plays)
        ids.push_back(play.source.id);
    return ids;
}

void RecordingAudioBackend::clear()
{
    // The channel counter is not reset, so ids after clear keep counting up.
    m_plays.clear();
    m_stopped.clear();
    m_stopAllCount = 0;
}

}
