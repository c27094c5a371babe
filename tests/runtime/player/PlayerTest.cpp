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
