// trandle_autoplay: a test tool that plays one whole game on the headless
// player through key presses and clicks, winning all ten levels or playing
// to lose, and prints the frames, the game time and the wall time it took.
//
//     trandle_autoplay [--lose] [--trace] [--anim FILE] [--seed N] [--max-frames N]
//                      [--screenshot FILE]
//
// --screenshot writes the frame the run stopped on to a PNG file: the
// result panel, or with --max-frames a moment of play.
// The game's trace lines are dropped unless --trace is given. It plays
// with the extension's native half, as the shipped game does: where the
// settings let the full-screen advertisement come up it covers the game
// and no key reaches it, so the ctests run it in a temporary folder with a
// copy of tests/support/config/full-screen-ad-fails as XDG_CONFIG_HOME
// (tests/app/with_temp_home.sh).
// Exit status 0 when the game ended as asked (won with the last level's
// score, or lost to a zombie), 1 otherwise.

#include "AutoPlayer.h"

#include "app/GameSession.h"
#include "game/GameClasses.h"
#include "runtime/script/Log.h"

#include "support/GameFixtureClasses.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: trandle_autoplay [--lose] [--trace] [--anim FILE] [--seed N] [--max-frames N] "
                         "[--screenshot FILE]\n");
    return 2;
}

}

int main(int argc, char** argv)
{
    app::Options options;
    options.mode = app::Options::Mode::Headless;
    options.seed = 1;
    auto goal = autoplay::AutoPlayer::Goal::Win;
    uint64_t maxFrames = 200000;
    bool traces = false;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--lose")
            goal = autoplay::AutoPlayer::Goal::Lose;
        else if (arg == "--trace")
            traces = true;
        else if (arg == "--win")
            goal = autoplay::AutoPlayer::Goal::Win;
        else if (arg == "--anim" && hasValue)
            options.anim = argv[++i];
        else if (arg == "--seed" && hasValue)
            options.seed = static_cast<uint32_t>(std::stoul(argv[++i]));
        else if (arg == "--max-frames" && hasValue)
            maxFrames = std::stoull(argv[++i]);
        else if (arg == "--screenshot" && hasValue)
            screenshot = argv[++i];
        else
            return usage();
    }

    if (!traces)
        runtime::setLogSink([](std::string_view) { });

    // The game's classes and the test file's stand-ins. The session adds
    // the extension's native half, as in the shipped game.
    GameClasses::registerAll();
    fixture::registerClasses();

    auto started = app::GameSession::start(options, runtime::Clock::Mode::Virtual);
    if (!started) {
        std::fprintf(stderr, "trandle_autoplay: %s\n", started.message().c_str());
        return 1;
    }
    auto& session = started.value();
    autoplay::GameDriver driver(session->player());
    autoplay::AutoPlayer player(driver);
    autoplay::AutoPlayer::Result result = player.play(goal, maxFrames);

    const bool asked = goal == autoplay::AutoPlayer::Goal::Win
        ? result.reachedResult && !result.gameOver && result.finalScore == 25000
        : result.reachedResult && result.gameOver;
    std::printf("%s: %s, %d waves cleared, score %d\n", goal == autoplay::AutoPlayer::Goal::Win ? "win" : "lose",
                result.reachedResult ? (result.gameOver ? "game over" : "all levels cleared") : "no result",
                result.wavesCleared, result.finalScore);
    std::printf("frames %llu, game time %.1f s, wall time %.1f ms\n", static_cast<unsigned long long>(result.frames),
                result.gameMs / 1000, result.wallMs);
    if (!result.failure.empty())
        std::printf("stopped: %s\n", result.failure.c_str());
    if (!screenshot.empty()) {
        auto written = session->renderer().writePng(*session->player().stage(), screenshot,
                                                    options.device.pixelWidth(), options.device.pixelHeight());
        if (!written) {
            std::fprintf(stderr, "trandle_autoplay: %s\n", written.message().c_str());
            return 1;
        }
    }
    return asked ? 0 : 1;
}
