#pragma once

#include "runtime/media/AudioBackend.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/media/SoundChannel.h"

#include <functional>

namespace runtime {

class Sound;
using SoundPtr = std::shared_ptr<Sound>;

// A sound of the animation file's library. The game subclasses it once per
// sound symbol; whoever makes the instance (the symbol binding, or a test)
// gives it its source. Playing goes to the current audio backend.
class Sound : public EventDispatcher {
public:
    // Finds the source of a sound class by its class name ("bloodsplat");
    // the player installs one that reads the animation file's library.
    using SourceResolver = std::function<std::optional<SoundSource>(const std::string& className)>;
    // Installs the resolver (empty removes it) and returns the previous one.
    static SourceResolver setSourceResolver(SourceResolver resolver);

    std::string className() const override { return "flash.media::Sound"; }

    // The script constructor (make<bloodsplat>()): takes the source the
    // resolver gives for this class, when there is one.
    void construct();

    const SoundSource& source() const { return m_source; }
    void setSource(SoundSource source) { m_source = std::move(source); }

    // Starts the sound startMs milliseconds into its data and repeats it
    // loops more times. A negative or NaN start counts as 0, a negative
    // loop count as 0. Returns the playing instance, or null when nothing
    // plays: no audio backend, no source, or the backend has no channel.
    SoundChannelPtr play(double startMs = 0, int loops = 0);

private:
    SoundSource m_source;
};

}
