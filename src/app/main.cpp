// trandle: the game's executable. Reads the command line, opens the window
// (or runs headless), loads the animation file and plays the game.

#include "app/FrameLoop.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "app/SdlAudioBackend.h"
#include "app/SdlWindowPlatform.h"
#include "runtime/player/HeadlessDriver.h"

#include <SDL.h>

#include <iostream>

namespace {

int runHeadless(const app::Options& options)
{
    std::string error;
    auto session = app::GameSession::start(options, runtime::Clock::Mode::Virtual, error);
    if (!session) {
        std::cerr << "trandle: " << error << "\n";
        return 1;
    }
    const app::Device& device = options.device;
    // Frames are stepped on the virtual clock exactly as the tests step
    // them; nothing is drawn until the screenshot.
    runtime::HeadlessDriver(session->player()).step(options.frames);
    if (!options.screenshot.empty()) {
        auto written = session->renderer().writePng(*session->player().stage(), options.screenshot, device.pixelWidth(), device.pixelHeight());
        if (!written) {
            std::cerr << "trandle: " << written.message() << "\n";
            return 1;
        }
    }
    return 0;
}

int runWindow(const app::Options& options)
{
    std::string error;
    auto window = app::SdlWindowPlatform::open(options.device, error);
    if (!window) {
        std::cerr << "trandle: " << error << "; to play without a window, run: trandle --headless --frames 300 --screenshot out.png\n";
        return 1;
    }
    // Sounds are a pleasure, not a need: without a device the game plays
    // on in silence.
    app::GameSession::Services services;
    std::string audioError;
    services.audio = app::SdlAudioBackend::open(audioError);
    if (!services.audio)
        std::cerr << "trandle: no audio device (" << audioError << "); the game runs silent\n";

    auto session = app::GameSession::start(options, runtime::Clock::Mode::Real, error, std::move(services));
    if (!session) {
        std::cerr << "trandle: " << error << "\n";
        return 1;
    }
    app::FrameLoop(session->player(), *window, session->renderer()).run();
    return 0;
}

}

int main(int argc, char** argv)
{
    app::Options options;
    if (auto exit = app::parseOptions(argc, argv, options, std::cout, std::cerr))
        return *exit;
    int status = options.mode == app::Options::Mode::Headless ? runHeadless(options) : runWindow(options);
    SDL_Quit();
    return status;
}
