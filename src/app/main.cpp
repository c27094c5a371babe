// trandle: the game's executable. Reads the command line, opens the window
// (or runs headless), loads the animation file and plays the game.
//
// Exit status: 0 when the game ran (or --help), 1 when it could not (no
// display, an animation file or screenshot target it cannot use), 2 for a
// mistake on the command line. Every failure is one line on stderr.

#include "app/FrameLoop.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "app/SdlAudioBackend.h"
#include "app/SdlWindowPlatform.h"

#include <SDL.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace {

constexpr int failed = 1;

int fail(const std::string& message)
{
    std::cerr << "trandle: " << message << "\n";
    return failed;
}

// Whether the screenshot can be written where it is asked for, checked
// before any frame runs: the folder must exist and take new files, and the
// target must not be a folder.
runtime::Result<void> checkScreenshotTarget(const std::string& target)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path path(target);
    if (fs::is_directory(path, ec))
        return runtime::Failure { "cannot write the screenshot " + target + ": it is a folder" };
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    if (!fs::exists(folder, ec))
        return runtime::Failure { "cannot write the screenshot " + target + ": the folder " + folder.string() + " does not exist" };
    if (!fs::is_directory(folder, ec))
        return runtime::Failure { "cannot write the screenshot " + target + ": " + folder.string() + " is not a folder" };
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return runtime::Failure { "cannot write the screenshot " + target + ": the folder " + folder.string() + " is not writable (" + std::strerror(errno) + ")" };
    if (fs::exists(path, ec) && ::access(path.c_str(), W_OK) != 0)
        return runtime::Failure { "cannot write the screenshot " + target + ": the file is not writable (" + std::strerror(errno) + ")" };
    return {};
}

int runHeadless(const app::Options& options)
{
    if (!options.screenshot.empty()) {
        if (auto target = checkScreenshotTarget(options.screenshot); !target)
            return fail(target.message());
    }
    auto started = app::GameSession::start(options, runtime::Clock::Mode::Virtual);
    if (!started)
        return fail(started.message());
    app::GameSession& session = *started.value();
    const app::Device& device = options.device;
    // Frames are stepped on the virtual clock; nothing is drawn until the
    // screenshot.
    session.stepHeadless(options.frames);
    if (!options.screenshot.empty()) {
        auto written = session.renderer().writePng(*session.player().stage(), options.screenshot, device.pixelWidth(), device.pixelHeight());
        if (!written)
            return fail(written.message());
    }
    return 0;
}

int runWindow(const app::Options& options)
{
    // The file first: a window that opens only to say the file is missing
    // helps nobody.
    if (auto file = app::GameSession::checkAnimationFile(options); !file)
        return fail(file.message());
    auto window = app::SdlWindowPlatform::open(options.device);
    if (!window)
        return fail(window.message() + "; to play without a window, run: scripts/play --headless --frames 300 --screenshot out.png");
    // Sounds are a pleasure, not a need: without a device the game plays
    // on in silence.
    app::GameSession::Services services;
    if (auto audio = app::SdlAudioBackend::open())
        services.audio = audio.value();
    else
        std::cerr << "trandle: no audio device (" << audio.message() << "); the game runs silent\n";

    auto started = app::GameSession::start(options, runtime::Clock::Mode::Real, std::move(services));
    if (!started)
        return fail(started.message());
    app::GameSession& session = *started.value();
    app::FrameLoop(session.player(), *window.value(), session.renderer()).run();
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
