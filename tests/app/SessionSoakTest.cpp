// Fifty whole games in one process, one session after another, winning and
// losing in turn: each plays as the first did, and what a session leaves
// behind does not add up. Resident memory after the fiftieth game stays
// within 2 MB of what it was after the fifth (the first games settle the
// allocator, the font cache and the like). The suite carries the ctest
// label "soak"; under AddressSanitizer, whose quarantine holds freed memory
// back, it plays the games and leaves the memory to LeakSanitizer.

#include "AutoPlayer.h"
#include "GameSessionFixture.h"

#include "app/GameSession.h"
#include "support/AdSettingsForTests.h"
#include "support/TempFolder.h"

#include "runtime/script/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
#define TRANDLE_SOAK_MEASURES_MEMORY 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRANDLE_SOAK_MEASURES_MEMORY 0
#endif
#endif
#ifndef TRANDLE_SOAK_MEASURES_MEMORY
#define TRANDLE_SOAK_MEASURES_MEMORY 1
#endif

using namespace runtime;
using autoplay::AutoPlayer;

namespace {

// The process's resident memory in bytes.
long residentBytes()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

}

TEST(SessionSoakTest, FiftyWholeGamesOneSessionAfterAnotherKeepTheirMemory)
{
    TempFolder home;
    app::Options options = ownFoldersHeadless(home, TRANDLE_SOURCE_DIR "/assets/trandle.anim.json", 11);

    // The games' own lines are dropped; script errors are counted.
    std::vector<std::string> errors;
    LogSink previous = setLogSink([&](std::string_view line) {
        if (line.find("Error #") != std::string_view::npos)
            errors.emplace_back(line);
    });

    constexpr int games = 50;
    long afterFifth = 0, afterLast = 0;
    auto began = std::chrono::steady_clock::now();
    for (int game = 1; game <= games; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        const bool win = game % 2 == 1;
        auto started = app::GameSession::start(options, Clock::Mode::Virtual);
        ASSERT_TRUE(started) << started.message();
        std::unique_ptr<app::GameSession> session = std::move(started.value());
        {
            autoplay::GameDriver driver(session->player());
            AutoPlayer player(driver);
            AutoPlayer::Result result = player.play(win ? AutoPlayer::Goal::Win : AutoPlayer::Goal::Lose);
            ASSERT_TRUE(result.reachedResult) << result.failure;
            if (win) {
                EXPECT_FALSE(result.gameOver);
                EXPECT_EQ(result.finalScore, 25000);
            } else {
                EXPECT_TRUE(result.gameOver);
            }
        }
        session.reset();
        if (game == 5)
            afterFifth = residentBytes();
        if (game == games)
            afterLast = residentBytes();
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    setLogSink(previous);
    ios::ADKSettings::setCurrent(std::nullopt);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");

    EXPECT_TRUE(errors.empty()) << errors.front();
    std::printf("%d games in %.1f s; resident memory after game 5: %.1f MB, after game %d: %.1f MB\n", games, seconds,
                afterFifth / 1048576.0, games, afterLast / 1048576.0);
    if (TRANDLE_SOAK_MEASURES_MEMORY) {
        EXPECT_LE(afterLast - afterFifth, 2L * 1024 * 1024);
    }
}
