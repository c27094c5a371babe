#pragma once

#include "app/Options.h"
#include "runtime/media/AudioBackend.h"
#include "runtime/media/UrlOpener.h"
#include "runtime/player/Player.h"
#include "runtime/render/Renderer.h"
#include "runtime/script/Result.h"

#include <memory>
#include <string>

namespace app {

// The composition root: the one place where the program is put together.
// GameSession::start reads the game's settings (GameSettings: the defaults
// in assets/game/, then the user's file), then makes, in this order,
//   1. the process-wide services: the audio backend and the URL opener
//      (installServices),
//   2. the platform stand-in's objects (startPlatform),
//   3. the native half of the extension, registered with the runtime's
//      ExtensionRegistry (registerExtensions) unless a test registered a
//      double under its id first,
//   4. the game's classes in the ClassRegistry (registerGameClasses),
//   5. the library from the animation file, the player with the stage of
//      the file's size and frame rate on the device screen, and the
//      document, built from its symbol by the SymbolInstantiator and
//      constructed on the stage.
// The same for the window, headless runs and tests; each step is a
// function of its own in GameSession.cpp. When the session ends it
// uninstalls the services, and its player's end ends the program's world
// (runtime::ScriptWorld): the script classes' singletons, the tween
// engine, the extension's contexts and registration and the native half's
// statics go, so a next session in the same process starts as a freshly
// started program does.
class GameSession {
public:
    // What the caller brings: the window its SDL audio, tests their
    // recording doubles.
    struct Services {
        // Null: the game is silent.
        std::shared_ptr<runtime::AudioBackend> audio;
        // Null: the desktop opener (XdgUrlOpener) in the window, one that
        // only logs in headless runs.
        std::shared_ptr<runtime::UrlOpener> urlOpener;
    };

    // Puts the program together for the options and starts the document;
    // says why (naming the file) when the animation file cannot be used.
    static runtime::Result<std::unique_ptr<GameSession>> start(const Options& options, runtime::Clock::Mode clock, Services services = {});
    // Whether the options' animation file is there to be read: a missing
    // file, a folder or a device is named for what it is. start checks it
    // too; the window checks it before it opens.
    static runtime::Result<void> checkAnimationFile(const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Steps the frames on the virtual clock, as a headless run does. Loads
    // in the background (an advertisement, a list, a picture) take no game
    // time: each frame starts once the jobs started before it have
    // finished, so a run shows the same at the same frame every time.
    void stepHeadless(int frames);

    runtime::Player& player() { return *m_player; }
    const runtime::Renderer& renderer() const { return m_renderer; }
    // Where a layer over the stage plugs in its drawing (setOverlay).
    runtime::Renderer& renderer() { return m_renderer; }

private:
    GameSession() = default;

    static void installServices(const Options& options, Services services);
    static void startPlatform(const Options& options);
    static void registerExtensions();
    static void registerGameClasses();

    std::unique_ptr<runtime::Player> m_player;
    runtime::Renderer m_renderer;
};

}
