#pragma once

namespace runtime {

// Global control over every sound that plays.
class SoundMixer {
public:
    SoundMixer() = delete;

    // Stops every sound that is playing, timeline sounds included. Sounds
    // started afterwards play as usual.
    static void stopAll();
};

}
