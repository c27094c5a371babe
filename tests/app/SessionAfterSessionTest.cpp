// Two sessions, one after the other, in one process: the second plays as
// a freshly started program does, although the first left its singletons,
// its extension context and its tween engine behind.

#include "AutoPlayer.h"

#include "app/GameSession.h"
#include "support/AdSettingsForTests.h"
#include "support/TempFolder.h"

#include "runtime/script/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace runtime;
using autoplay::AutoPlayer;

TEST(SessionAfterSession, EachSessionPlaysAWholeGameOnTheGameFile)
{
    TempFolder home;
    ::setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
    ad_settings_for_tests::useFullScreenFailing();
    app::Options options;
    options.mode = app::Options::Mode::Headless;
    options.anim = TRANDLE_SOURCE_DIR "/assets/trandle.anim.json";
    options.seed = 3;

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("session " + std::to_string(run));
        LogCapture log;
        auto started = app::GameSession::start(options, Clock::Mode::Virtual);
        ASSERT_TRUE(started) << started.message();
        autoplay::GameDriver driver(started.value()->player());
        AutoPlayer player(driver);
        // The instruction panel, the wave and the result panel all slide
        // in through the tween engine, and the keypad and the leaderboard
        // go through the extension context.
        AutoPlayer::Result result = player.play(AutoPlayer::Goal::Lose, 5000);
        EXPECT_TRUE(result.reachedResult) << result.failure;
        EXPECT_TRUE(result.gameOver);
        for (const auto& line : log.lines())
            EXPECT_EQ(line.find("Error #"), std::string::npos) << line;
    }
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");
}
