/*
 * Runs FrameLoop over a Player with a scripted platform and checks what reaches the stage. Each
 * test builds a Fixture, queues batches of platform events, runs a set number of frames and reads
 * listener calls, cursors, activations, frame counts and the clock. The platform gives out one
 * batch a frame, and its wait advances the shared virtual clock, so the clock's time shows the
 * loop's pacing.
 */
#include "app/FrameLoop.h"
#include "runtime/events/Event.h"
#include "runtime/script/Function.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/player/NativeApplication.h"
#include "runtime/player/Player.h"
#include "runtime/render/Renderer.h"
#include "runtime/display/Sprite.h"

#include "support/TestArtwork.h"

#include <gtest/gtest.h>

#include <deque>

using namespace app;
using namespace runtime;

namespace {

// A platform whose input is scripted frame by frame (one batch of events
// before each frame) and whose time passes on the virtual clock.
class ScriptedPlatform final : public Platform {
public:
    std::deque<std::vector<PlatformEvent>> polls;
    int presented = 0;
    int delivered = 0;
    std::vector<Cursor> cursors;

    void pollEvents(std::vector<PlatformEvent>& events) override
    {
        // A batch goes out only once the frame that took the last one has been presented, so a
        // second poll in the same frame returns nothing and each batch lands in a frame of its
        // own.
        if (polls.empty() || delivered > presented)
            return;
        ++delivered;
        events = polls.front();
        polls.pop_front();
    }
    int screenWidth() const override { return 400; }
    int screenHeight() const override { return 400; }
    void present(const Stage&, Renderer&) override { ++presented; }
    void setCursor(Cursor cursor) override { cursors.push_back(cursor); }
    // Waiting advances the virtual clock instead of sleeping, so nowMs() sums the waits the loop
    // asked for.
    void wait(double ms) override { Clock::instance().advance(ms); }
};

PlatformEvent pointer(PlatformEvent::Kind kind, double x, double y)
{
    PlatformEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    return e;
}

PlatformEvent event(PlatformEvent::Kind kind)
{
    PlatformEvent e;
    e.kind = kind;
    return e;
}

struct Fixture {
    Player player { PlayerOptions { 200, 100, 30, Clock::Mode::Virtual } };
    ScriptedPlatform platform;
    Renderer renderer;
    std::shared_ptr<Sprite> button = std::make_shared<Sprite>();

    Fixture()
    {
        // A 200 by 100 stage stretched over a 400 by 400 screen: stage
        // points are twice as wide and four times as tall on the screen.
        player.stage()->setScaleMode(StageScaleMode::EXACT_FIT);
        player.setDocument(std::make_shared<Sprite>(), {});
        // The button covers stage points 40 to 60 both ways: screen 100, 200 maps to stage 50, 50,
        // on it, and screen 100, 100 maps to stage 50, 25, above it.
        button->setGraphics(rectGraphics(40, 40, 20, 20));
        button->setButtonMode(true);
        player.stage()->addChild(button);
    }
};

}

TEST(FrameLoop, PointerPositionsAreMappedFromTheScreenToTheStage)
{
    Fixture f;
    std::vector<Point> presses;
    int clicks = 0;
    f.button->addEventListener(MouseEvent::MOUSE_DOWN, closure([&](Event& e) {
        auto& mouse = static_cast<MouseEvent&>(e);
        presses.push_back({ mouse.stageX(), mouse.stageY() });
    }));
    f.button->addEventListener(MouseEvent::CLICK, closure([&] { ++clicks; }));

    f.platform.polls = {
        { pointer(PlatformEvent::Kind::PointerDown, 100, 200) }, // stage 50, 50: on the button
        { pointer(PlatformEvent::Kind::PointerUp, 100, 200) },
        { pointer(PlatformEvent::Kind::PointerDown, 100, 100) }, // stage 50, 25: above it
    };
    FrameLoop(f.player, f.platform, f.renderer).run(5);

    ASSERT_EQ(presses.size(), 1u);
    EXPECT_DOUBLE_EQ(presses[0].x, 50);
    EXPECT_DOUBLE_EQ(presses[0].y, 50);
    EXPECT_EQ(clicks, 1);
}

TEST(FrameLoop, TheCursorIsAHandOverAButtonModeSprite)
{
    Fixture f;
    f.platform.polls = {
        { pointer(PlatformEvent::Kind::PointerMove, 100, 200) },
        { pointer(PlatformEvent::Kind::PointerMove, 300, 300) },
    };
    // Screen 300, 300 maps to stage 150, 75, off the button, so the second move sets the arrow
    // back.
    FrameLoop(f.player, f.platform, f.renderer).run(2);
    ASSERT_EQ(f.platform.cursors.size(), 2u);
    EXPECT_EQ(f.platform.cursors[0], Cursor::Hand);
    EXPECT_EQ(f.platform.cursors[1], Cursor::Arrow);
}

TEST(FrameLoop, RegainingTheFocusActivatesButTheFirstFocusDoesNot)
{
    Fixture f;
    int activations = 0;
    NativeApplication::nativeApplication()->addEventListener(Event::ACTIVATE, closure([&] { ++activations; }));
    f.platform.polls = {
        { event(PlatformEvent::Kind::FocusGained) },
        { event(PlatformEvent::Kind::FocusLost) },
        { event(PlatformEvent::Kind::FocusGained) },
    };
    // Four frames are enough for the three batches, one batch a frame.
    FrameLoop(f.player, f.platform, f.renderer).run(4);
    EXPECT_EQ(activations, 1);
}

TEST(FrameLoop, RunsUntilTheFrameLimitOrAQuitShowingEveryFrame)
{
    Fixture limited;
    FrameLoop(limited.player, limited.platform, limited.renderer).run(60);
    EXPECT_EQ(limited.player.frameCount(), 60u);
    EXPECT_EQ(limited.platform.presented, 60);
    // 60 frames at 30 a second: 60 × 33.33 ms = 2000 ms.
    EXPECT_NEAR(Clock::instance().nowMs(), 60 * 1000.0 / 30, 1e-6) << "one frame period apart";

    Fixture quit;
    // The empty batches still take a frame each; the quit comes with the third poll, so fewer than
    // three frames are counted.
    quit.platform.polls = { {}, {}, { event(PlatformEvent::Kind::Quit) } };
    FrameLoop(quit.player, quit.platform, quit.renderer).run();
    EXPECT_LT(quit.player.frameCount(), 3u);
}

TEST(FrameLoop, FramesArePacedAtTheStageRateAndFollowARateAScriptSets)
{
    Fixture f;
    // The script slows the stage to 10 frames a second during frame 2.
    f.button->addEventListener(Event::ENTER_FRAME, closure([&] {
        if (f.player.frameCount() == 1)
            f.player.stage()->setFrameRate(10);
    }));
    FrameLoop(f.player, f.platform, f.renderer).run(4);
    // Two periods at 30 a second and two at 10: 2 × 33.33 + 2 × 100 = 266.67 ms.
    EXPECT_NEAR(Clock::instance().nowMs(), 2 * 1000.0 / 30 + 2 * 100, 1e-6);
}
