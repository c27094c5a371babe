// Two sessions, one after the other, in one process: the second plays as
// a freshly started program does. Each session's end takes its singletons,
// its extension context, the native half's keys and pause notifier and
// its tween engine with it.

#include "AutoPlayer.h"
#include "GameSessionFixture.h"

#include "app/GameSession.h"
#include "extension/native/ANExtension.h"
#include "extension/native/Extensions/GameStatus.h"
#include "extension/native/Extensions/VirtualKeyPad.h"
#include "extension/nativeas/Bundle.h"
#include "support/AdSettingsForTests.h"
#include "support/TempFolder.h"

#include "runtime/events/StatusEvent.h"
#include "runtime/extension/ExtensionRegistry.h"
#include "runtime/player/MainThreadQueue.h"
#include "runtime/script/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace runtime;
using autoplay::AutoPlayer;

TEST(SessionAfterSession, EachSessionPlaysAWholeGameOnTheGameFile)
{
    TempFolder home;
    app::Options options = ownFoldersHeadless(home, TRANDLE_SOURCE_DIR "/assets/trandle.anim.json", 3);

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("session " + std::to_string(run));
        LogCapture log;
        auto started = app::GameSession::start(options, Clock::Mode::Virtual);
        ASSERT_TRUE(started) << started.message();
        std::unique_ptr<app::GameSession> session = std::move(started.value());
        // The native half as at a first start: three keys, and pause
        // notices on this session's context.
        ASSERT_TRUE(native::VirtualKeyPad::keyList());
        EXPECT_EQ(native::VirtualKeyPad::keyList()->size(), 3u);
        auto context = com::air::nativeas::Bundle::context();
        ASSERT_TRUE(context && native::GameStatus::Instance());
        int notices = 0;
        context->addEventListener(StatusEvent::STATUS, closure([&](StatusEvent& e) { notices += e.code() == "GameStatus"; }));
        native::GameStatus::Instance()->Pause();
        native::GameStatus::Instance()->Resume();
        MainThreadQueue::instance().drain();
        EXPECT_EQ(notices, 2);

        autoplay::GameDriver driver(session->player());
        AutoPlayer player(driver);
        // The instruction panel, the wave and the result panel all slide
        // in through the tween engine, and the keypad and the leaderboard
        // go through the extension context.
        AutoPlayer::Result result = player.play(AutoPlayer::Goal::Lose, 5000);
        EXPECT_TRUE(result.reachedResult) << result.failure;
        EXPECT_TRUE(result.gameOver);
        for (const auto& line : log.lines())
            EXPECT_EQ(line.find("Error #"), std::string::npos) << line;

        session.reset();
        EXPECT_FALSE(com::air::nativeas::Bundle::context());
        EXPECT_FALSE(native::VirtualKeyPad::keyList());
        EXPECT_EQ(native::GameStatus::Instance(), nullptr);
        EXPECT_FALSE(native::ANExtension::delegateList());
        EXPECT_FALSE(ExtensionRegistry::instance().contains(native::ANExtension::extensionId));
    }
    ios::ADKSettings::setCurrent(std::nullopt);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");
}
