#pragma once

#include "app/Platform.h"

#include <cstdint>

namespace runtime {
class Player;
class Renderer;
}

namespace app {

// Drives a player on a platform on the real clock: hands the platform's
// input to the player (pointer positions at screen points, which the
// player's pointer hook sees before the stage), runs each frame when it
// falls due, has the platform show it in the player's render phase, keeps
// the cursor a hand over buttons, and waits for the next frame.
class FrameLoop {
public:
    // Sets the player's render callback to the platform's present for the
    // loop's life.
    FrameLoop(runtime::Player& player, Platform& platform, runtime::Renderer& renderer);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Runs until the platform asks to quit or, when frameLimit is not 0,
    // until the player has run that many frames.
    void run(uint64_t frameLimit = 0);

private:
    // Hands one event to the player; false when it asks to quit.
    bool deliver(const PlatformEvent& event);

    runtime::Player& m_player;
    Platform& m_platform;
    runtime::Renderer& m_renderer;
    bool m_pointerSeen = false;
    double m_pointerX = 0;
    double m_pointerY = 0;
};

}
