#pragma once

#include "app/Platform.h"

#include <cstdint>

namespace runtime {
class Player;
class Renderer;
}

namespace app {

// Drives a player on a platform: hands the platform's input to the player
// (pointer positions mapped from the screen to the stage), runs each frame
// when it falls due, shows it, keeps the cursor a hand over buttons, and
// waits for the next frame.
class FrameLoop {
public:
    FrameLoop(runtime::Player& player, Platform& platform, const runtime::Renderer& renderer)
        : m_player(player), m_platform(platform), m_renderer(renderer) { }

    // Runs until the platform asks to quit or, when frameLimit is not 0,
    // until the player has run that many frames.
    void run(uint64_t frameLimit = 0);

private:
    // Hands one event to the player; false when it asks to quit.
    bool deliver(const PlatformEvent& event);

    runtime::Player& m_player;
    Platform& m_platform;
    const runtime::Renderer& m_renderer;
    bool m_pointerSeen = false;
    double m_pointerX = 0;
    double m_pointerY = 0;
};

}
