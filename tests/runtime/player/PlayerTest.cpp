#include "runtime/player/Clock.h"
#include "runtime/player/HeadlessDriver.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/script/Log.h"
#include "runtime/player/MainThreadQueue.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/player/NativeApplication.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/player/Timers.h"

#include "support/TestArtwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace runtime;

TEST(Player, FramePhasesRunInLoopOrder)
{
    HeadlessDriver driver;
    std::vector<std::string> order;
    auto record = [&](std::string name) { return closure([&order, name] { order.push_back(name); }); };

    auto walker = std::make_shared<Shape>();
    walker->addEventListener(Event::ENTER_FRAME, record("enterFrame"));
    driver.stage().addEventListener(KeyboardEvent::KEY_DOWN, record("key"));
    // A fresh clip's first frame script runs in the timeline phase.
    auto clip = std::make_shared<MovieClip>();
    clip->addFrameScript(0, record("timeline"));
    driver.stage().addChild(clip);
    driver.player().setRenderCallback([&](Stage&) { order.push_back("render"); });

    // Posted in the reverse of the order the frame runs them.
    driver.keyDown(32);
    MainThreadQueue::instance().post([&] { order.push_back("task"); });
    setTimeout(record("timer"), 0);

    driver.step(1);
    EXPECT_EQ(order, (std::vector<std::string> { "timer", "task", "key", "enterFrame", "timeline", "render" }));
    EXPECT_EQ(driver.player().frameCount(), 1u);
}

TEST(Player, DocumentIsTheStagesFirstChildBeforeItsConstructorRuns)
{
    HeadlessDriver driver;
    driver.stage().addChild(std::make_shared<Shape>());
    auto document = std::make_shared<Sprite>();
    Stage* seenStage = nullptr;
    int32_t seenIndex = -1;
    LogCapture log;

    driver.player().setDocument(document, [&] {
        seenStage = document->stage();
        seenIndex = driver.stage().getChildIndex(*document);
        throw TypeError(1009, "constructor failed");
    });

    EXPECT_EQ(seenStage, &driver.stage());
    EXPECT_EQ(seenIndex, 0);
    EXPECT_EQ(driver.player().document(), document);
    EXPECT_EQ(document->name(), "root1");
    EXPECT_TRUE(log.contains("TypeError: Error #1009: constructor failed"));
}

TEST(Player, FramePeriodFollowsTheStageFrameRate)
{
    HeadlessDriver driver;
    auto clip = std::make_shared<Shape>();
    clip->addEventListener(Event::ENTER_FRAME, closure([&] { driver.stage().setFrameRate(60); }));

    // One 33.3 ms frame at 30 per second, then 16.7 ms frames up to 1 s.
    driver.advance(1000);
    EXPECT_EQ(driver.player().frameCount(), 1u + 58u);
    EXPECT_EQ(getTimer(), 1000);
}

TEST(Player, AdvanceRunsFramesOnlyAtFrameBoundaries)
{
    HeadlessDriver driver;
    driver.advance(20);
    EXPECT_EQ(driver.player().frameCount(), 0u);
    driver.advance(20);
    EXPECT_EQ(driver.player().frameCount(), 1u);
    EXPECT_EQ(getTimer(), 40);
    // A step goes to the end of the current frame, not a whole period on.
    driver.step(1);
    EXPECT_EQ(getTimer(), 66);
}

TEST(Player, FocusChangesReachTheApplicationInTheInputPhase)
{
    HeadlessDriver driver;
    int activations = 0;
    NativeApplication::nativeApplication()->addEventListener(Event::ACTIVATE, closure([&] { ++activations; }));

    driver.player().postActive(false);
    driver.player().postActive(true);
    EXPECT_EQ(activations, 0);
    driver.step(1);
    EXPECT_EQ(activations, 1);
}

TEST(HeadlessDriver, FindsObjectsByNamePath)
{
    HeadlessDriver driver;
    auto document = std::make_shared<Sprite>();
    document->setName("root1");
    auto panel = std::make_shared<Sprite>();
    panel->setName("waves");
    auto button = std::make_shared<Sprite>();
    button->setName("continues");
    panel->addChild(button);
    document->addChild(panel);
    driver.player().setDocument(document, nullptr);

    EXPECT_EQ(driver.find("root1.waves.continues"), button);
    EXPECT_EQ(driver.find<Sprite>("root1.waves"), panel);
    EXPECT_EQ(driver.find("root1.nothing.continues"), nullptr);
    EXPECT_EQ(driver.findByName("continues"), button);
    EXPECT_EQ(driver.findByName("absent"), nullptr);
}

TEST(Player, TickRunsADueFrameAndSkipsMissedOnes)
{
    Player player({ .clock = Clock::Mode::Virtual });
    auto& clock = Clock::instance();

    clock.advance(10);
    EXPECT_NEAR(player.tick(), 1000.0 / 30 - 10, 1e-9);
    EXPECT_EQ(player.frameCount(), 0u);

    clock.advance(30);
    EXPECT_NEAR(player.tick(), 2000.0 / 30 - 40, 1e-9);
    EXPECT_EQ(player.frameCount(), 1u);

    // Far behind: one frame now, the next a whole period later.
    clock.advance(200);
    EXPECT_NEAR(player.tick(), 1000.0 / 30, 1e-9);
    EXPECT_EQ(player.frameCount(), 2u);
}

namespace {
// A document that listens on its own child with its own method, and hands
// its method to a timer and a queued task: the shapes of code that tie a
// document into cycles through what the player drives.
class ClickingDocument : public Sprite {
public:
    int clicks = 0;
    std::shared_ptr<Sprite> button = std::make_shared<Sprite>();

    void construct()
    {
        addChild(button);
        button->addEventListener(MouseEvent::CLICK, method<&ClickingDocument::onClick>(this));
        setInterval(method<&ClickingDocument::onClick>(this), 1000);
        MainThreadQueue::instance().post([keep = self<ClickingDocument>()] { keep->onClick(); });
    }
    void onClick() { ++clicks; }
};
}

TEST(Player, DocumentTiedToItsChildByAListenerIsFreedWhenThePlayerGoes)
{
    std::weak_ptr<ClickingDocument> watched;
    {
        HeadlessDriver driver;
        auto document = std::make_shared<ClickingDocument>();
        watched = document;
        driver.player().setDocument(document, [&] { document->construct(); });
        document.reset();

        // While the player lives nothing changes: the listener holds.
        driver.step(1);
        watched.lock()->button->dispatchEvent(std::make_shared<MouseEvent>(MouseEvent::CLICK));
        EXPECT_EQ(watched.lock()->clicks, 2);
        MainThreadQueue::instance().post([keep = watched.lock()] { });
    }
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(timerCount(), 0u);
    EXPECT_TRUE(MainThreadQueue::instance().empty());
}

TEST(Player, AClipTiedToItsChildThatLeftTheListIsFreedWhenThePlayerGoes)
{
    std::weak_ptr<ClickingDocument> watched;
    {
        HeadlessDriver driver;
        auto document = std::make_shared<Sprite>();
        driver.player().setDocument(document, { });
        auto clip = std::make_shared<ClickingDocument>();
        watched = clip;
        document->addChild(clip);
        clip->button->addEventListener(MouseEvent::CLICK, method<&ClickingDocument::onClick>(clip.get()));
        document->removeChild(clip);
        clip.reset();

        // Off the list, the clip lives on through its child's listener.
        driver.step(1);
        ASSERT_FALSE(watched.expired());
    }
    EXPECT_TRUE(watched.expired());
}

TEST(Player, ObjectsOnTheStageReachTheLoadingProgressThroughLoaderInfo)
{
    HeadlessDriver driver;
    auto document = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    document->addChild(child);
    auto offList = std::make_shared<Sprite>();
    driver.player().setDocument(document, nullptr);
    driver.player().loaderInfo()->setProgress(512, 2048);

    // As script code reads it: root.loaderInfo.bytesLoaded.
    Value root = child->getProperty("root");
    Value info = root.as<DisplayObject>()->getProperty("loaderInfo");
    EXPECT_EQ(info.asObject()->getProperty("bytesLoaded").toUint(), 512u);
    EXPECT_EQ(info.asObject()->getProperty("bytesTotal").toUint(), 2048u);
    EXPECT_EQ(child->loaderInfo(), driver.player().loaderInfo());
    EXPECT_EQ(offList->loaderInfo(), nullptr);
    EXPECT_TRUE(offList->getProperty("loaderInfo").isNull());
}

namespace {

// A stage of 200 by 100 points with a button-sized sprite at stage (40, 40)
// to (60, 60) that records the presses that reach it.
struct ScreenFixture {
    HeadlessDriver driver { PlayerOptions { 200, 100, 30 } };
    std::shared_ptr<Sprite> target = std::make_shared<Sprite>();
    std::vector<std::string> seen;

    ScreenFixture()
    {
        target->setGraphics(rectGraphics(40, 40, 20, 20));
        driver.stage().addChild(target);
        for (const char* type : { MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP })
            target->addEventListener(type, closure([this](Event& e) { seen.push_back("stage " + e.type()); }));
    }
};

const char* kindName(PointerInput::Kind kind)
{
    switch (kind) {
    case PointerInput::Kind::Down:
        return "down";
    case PointerInput::Kind::Move:
        return "move";
    case PointerInput::Kind::Up:
        return "up";
    case PointerInput::Kind::Wheel:
        return "wheel";
    }
    return "";
}

}

TEST(Player, ScreenPointsMapToTheStageThroughTheDeviceScaleAndTheStagesFit)
{
    ScreenFixture f;
    // A 100 by 50 points screen at two pixels a point: the 200 by 100 stage
    // shows whole on its 200 by 100 pixels, one stage point a screen pixel.
    f.driver.player().setScreen(100, 50, 2);
    Point p = f.driver.player().screenToStage(25, 25);
    EXPECT_DOUBLE_EQ(p.x, 50);
    EXPECT_DOUBLE_EQ(p.y, 50);

    f.driver.screenPress(25, 25);
    f.driver.screenRelease(25, 25);
    f.driver.step();
    EXPECT_EQ(f.seen, (std::vector<std::string> { "stage mouseDown", "stage mouseUp" }));
}

TEST(Player, ThePointerHookSeesInputBeforeTheStageAndKeepsThePressItTakes)
{
    ScreenFixture f;
    std::vector<std::string> hooked;
    // The hook takes presses on the left half of the screen, where the
    // target lies.
    f.driver.player().setPointerHook([&](const PointerInput& input) {
        hooked.push_back(std::string(kindName(input.kind)) + " " + std::to_string(static_cast<int>(input.x)));
        f.seen.push_back("hook");
        return input.kind == PointerInput::Kind::Down && input.x < 100;
    });

    // A press the hook takes: its drag (even onto the stage's side) and its
    // release are the hook's, and the stage sees nothing.
    f.driver.screenPress(50, 50);
    f.driver.screenMove(150, 50);
    f.driver.screenRelease(150, 50);
    f.driver.step();
    EXPECT_EQ(hooked, (std::vector<std::string> { "down 50", "move 150", "up 150" }));
    EXPECT_EQ(f.seen, (std::vector<std::string> { "hook", "hook", "hook" }));

    // A hook that takes only the wheel: the press and release reach the
    // stage after the hook saw them.
    f.seen.clear();
    f.driver.player().setPointerHook([&](const PointerInput& input) {
        f.seen.push_back(std::string("hook ") + kindName(input.kind));
        return input.kind == PointerInput::Kind::Wheel;
    });
    f.driver.screenPress(50, 50);
    f.driver.screenWheel(50, 50, 0, -3);
    f.driver.screenRelease(50, 50);
    f.driver.step();
    EXPECT_EQ(f.seen, (std::vector<std::string> { "hook down", "stage mouseDown", "hook wheel", "hook up", "stage mouseUp" }));
}

TEST(Player, TheKeyFilterDecidesWhichKeysReachTheStage)
{
    HeadlessDriver driver;
    std::vector<std::string> keys;
    for (const char* type : { KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP })
        driver.stage().addEventListener(type, closure([&](Event& e) {
            keys.push_back(e.type() + " " + std::to_string(static_cast<KeyboardEvent&>(e).keyCode()));
        }));
    std::vector<std::string> filtered;
    driver.player().setKeyFilter([&](uint32_t keyCode, bool down) {
        filtered.push_back((down ? "down " : "up ") + std::to_string(keyCode));
        return keyCode != 38;
    });
    driver.keyDown(38);
    driver.keyDown(32);
    driver.keyUp(38);
    driver.keyUp(32);
    driver.step();
    EXPECT_EQ(filtered, (std::vector<std::string> { "down 38", "down 32", "up 38", "up 32" }));
    EXPECT_EQ(keys, (std::vector<std::string> { "keyDown 32", "keyUp 32" }));
}

TEST(HeadlessDriver, DrivesAPlayerMadeElsewhere)
{
    Player player(PlayerOptions { 100, 100, 30, Clock::Mode::Virtual });
    int frames = 0;
    player.setRenderCallback([&](Stage&) { ++frames; });
    HeadlessDriver driver(player);
    driver.step(3);
    EXPECT_EQ(&driver.player(), &player);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(player.frameCount(), 3u);
}
