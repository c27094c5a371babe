#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace runtime {

// Where a sound's data comes from: the sound's id in the animation file's
// library and the file that holds its samples.
struct SoundSource {
    std::string id;
    std::string path;
};

// The audio device as the runtime's Sound and SoundMixer use it. The
// application installs one (SDL2_mixer in the window); tests install a
// recording one. Without a backend every sound is silent.
class AudioBackend {
public:
    // Names one playing instance of a sound.
    using ChannelId = uint64_t;

    virtual ~AudioBackend() = default;

    // Starts the sound startMs milliseconds into its data, playing it
    // loops more times after the first. Returns the playing instance, or
    // nothing when the sound cannot be played (no free channel, unreadable
    // data).
    virtual std::optional<ChannelId> play(const SoundSource& source, double startMs, int loops) = 0;
    // Stops one playing instance; an instance that has ended is ignored.
    virtual void stop(ChannelId channel) = 0;
    // Stops every sound that is playing.
    virtual void stopAll() = 0;

    // The process-wide backend, or null.
    static std::shared_ptr<AudioBackend> current();
    // Installs a backend (null removes it) and returns the previous one.
    static std::shared_ptr<AudioBackend> setCurrent(std::shared_ptr<AudioBackend> backend);
};

}
