#pragma once

#include "runtime/media/AudioBackend.h"
#include "runtime/script/Result.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace app {

// Plays the runtime's sounds with SDL2_mixer. Sounds are decoded once, on
// their first play, and kept; a start offset plays the same samples from
// that point on, loops included.
class SdlAudioBackend final : public runtime::AudioBackend {
public:
    // Opens the audio device, or says why there is none; the game then
    // runs silent.
    static runtime::Result<std::shared_ptr<SdlAudioBackend>> open();
    ~SdlAudioBackend() override;

    std::optional<ChannelId> play(const runtime::SoundSource& source, double startMs, int loops) override;
    void stop(ChannelId channel) override;
    void stopAll() override;

private:
    SdlAudioBackend() = default;
    // The decoded sound, or null when it cannot be read (said once).
    Mix_Chunk* chunkFor(const runtime::SoundSource& source);
    // The part of a decoded sound from startMs on.
    Mix_Chunk* partFrom(Mix_Chunk* whole, const std::string& path, double startMs);

    int m_frequency = 0;
    int m_bytesPerFrame = 4;
    std::map<std::string, Mix_Chunk*> m_chunks;                    // by file; null: unreadable
    std::map<std::pair<std::string, uint32_t>, Mix_Chunk*> m_parts; // by file and byte offset
    // The instance playing on each mixer channel, so a stale id stops nothing.
    std::vector<ChannelId> m_channelOwners;
    ChannelId m_nextId = 1;
};

}
