#pragma once

#include "app/Options.h"
#include "runtime/player/Player.h"
#include "runtime/render/Renderer.h"

#include <memory>
#include <string>

namespace app {

// The game ready to run: the animation file loaded into the library, a
// player with the stage of the file's size and frame rate, and the
// document constructed on it. The same for the window and headless runs.
class GameSession {
public:
    // Loads the file the options name and starts the document. Returns null
    // and says why in error (naming the file) when the file cannot be used.
    static std::unique_ptr<GameSession> start(const Options& options, runtime::Clock::Mode clock, std::string& error);

    runtime::Player& player() { return *m_player; }
    const runtime::Renderer& renderer() const { return m_renderer; }
    // Where a layer over the stage plugs in its drawing (setOverlay).
    runtime::Renderer& renderer() { return m_renderer; }

private:
    GameSession() = default;

    std::unique_ptr<runtime::Player> m_player;
    runtime::Renderer m_renderer;
};

}
