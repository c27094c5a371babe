#pragma once

#include "runtime/media/AudioBackend.h"

#include <vector>

namespace runtime {

// An audio backend that plays nothing and remembers what it was asked to
// do, for tests.
class RecordingAudioBackend : public AudioBackend {
public:
    struct Play {
        SoundSource source;
        double startMs = 0;
        int loops = 0;
        ChannelId channel = 0;
    };

    std::optional<ChannelId> play(const SoundSource& source, double startMs, int loops) override;
    void stop(ChannelId channel) override;
    void stopAll() override;

    const std::vector<Play>& plays() const { return m_plays; }
    const std::vector<ChannelId>& stoppedChannels() const { return m_stopped; }
    int stopAllCount() const { return m_stopAllCount; }
    // The ids of the sounds played so far, in order.
    std::vector<std::string> playedIds() const;
    void clear();

    // While set, play refuses like a device without a free channel.
    void setRefusePlays(bool refuse) { m_refusePlays = refuse; }

private:
    std::vector<Play> m_plays;
    std::vector<ChannelId> m_stopped;
    int m_stopAllCount = 0;
    ChannelId m_nextChannel = 1;
    bool m_refusePlays = false;
};

}
