/*
 * Tests how InputRouter maps stage points to targets and events over a fixed stage of four
 * sprites. A hit goes to the topmost visible, mouse-enabled object, and a click needs press and
 * release over the same object. Events bubble to listeners on ancestors with stage and local
 * positions, buttons switch states, and keys go to the focus or the stage. The listen helper
 * records each event as label, type and target name, so the expected strings name the target. A
 * final test shows the headless driver delivering a click only on the next frame.
 */
#include "runtime/player/HeadlessDriver.h"
#include "runtime/player/InputRouter.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"

#include "support/TestArtwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace runtime;

namespace {

// A filled rectangle, drawn as a path so that any hit test by the drawn
// outline agrees with its box.
std::shared_ptr<Shape> rectangle(double x, double y, double w, double h)
{
    // The box is in the shape's own coordinates, which match the stage here because no parent is
    // moved except in the local-position test.
    return std::make_shared<Shape>(rectGraphics(x, y, w, h));
}

// The name is what the hit-test cases and the recorded event strings compare against.
std::shared_ptr<Sprite> sprite(const std::string& name, const DisplayObjectPtr& content = nullptr)
{
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    if (content)
        s->addChild(content);
    return s;
}

// Stage layout, bottom to top:
//   back     (0,0)-(100,100)  a sprite around a shape
//   front    (50,0)-(100,100) a sprite holding "inner" (60,0)-(80,20)
//   hidden   (0,50)-(50,100)  invisible
//   overlay  (0,80)-(100,100) mouseEnabled false
struct InputRouterTest : ::testing::Test {
    // Members are built in declaration order, so the router receives the stage made on this line.
    StagePtr stage = std::make_shared<Stage>();
    InputRouter router { stage };
    std::shared_ptr<Sprite> back = sprite("back", rectangle(0, 0, 100, 100));
    std::shared_ptr<Sprite> inner = sprite("inner", rectangle(60, 0, 20, 20));
    std::shared_ptr<Sprite> front = sprite("front", rectangle(50, 0, 50, 100));
    std::shared_ptr<Sprite> hidden = sprite("hidden", rectangle(0, 50, 50, 50));
    std::shared_ptr<Sprite> overlay = sprite("overlay", rectangle(0, 80, 100, 20));
    std::vector<std::string> events;

    // Children are added in list order, so front lies above back, and hidden and overlay lie above
    // both, differing only in why they are skipped.
    InputRouterTest()
    {
        front->addChild(inner);
        hidden->setVisible(false);
        overlay->setMouseEnabled(false);
        for (auto& s : { back, front, hidden, overlay })
            stage->addChild(s);
    }

    // The target's name comes through a DisplayObject cast; the stage's empty name gives the
    // trailing space in "stage keyUp at ".
    void listen(const std::shared_ptr<EventDispatcher>& on, const std::string& label, const char* type)
    {
        on->addEventListener(type, closure([this, label](Event& e) {
            auto* target = dynamic_cast<DisplayObject*>(e.target().get());
            events.push_back(label + " " + e.type() + " at " + (target ? target->name() : "?"));
        }));
    }
};

}

TEST_F(InputRouterTest, PressGoesToTheTopmostVisibleInteractiveObject)
{
    struct Case {
        double x, y;
        const char* expected;
    } cases[] = {
        { 10, 10, "back" },    // the shape inside back: its sprite is the target
        { 55, 50, "front" },   // front lies over back
        { 65, 5, "inner" },    // the deepest interactive object
        { 10, 60, "back" },    // hidden is skipped
        { 10, 90, "back" },    // overlay lets the press fall through
        { 300, 300, "" },      // over nothing: the stage
    };
    for (const auto& c : cases) {
        auto target = router.objectUnderPoint(c.x, c.y);
        EXPECT_EQ(target->name(), c.expected) << c.x << "," << c.y;
        // An empty expected name means the stage, so the test also checks it is the same object.
        if (!*c.expected) {
            EXPECT_EQ(target, stage);
        }
    }
}

TEST_F(InputRouterTest, ClickNeedsPressAndReleaseOverTheSameObjectAndBubbles)
{
    listen(front, "front", MouseEvent::MOUSE_DOWN);
    listen(front, "front", MouseEvent::CLICK);

    // The release is one pixel off but still over inner, so the click fires, and both events reach
    // front's listeners by bubbling.
    router.mouseDown(65, 5);
    router.mouseUp(66, 6);
    EXPECT_EQ(events, (std::vector<std::string> { "front mouseDown at inner", "front click at inner" }));

    events.clear();
    router.mouseDown(65, 5);
    router.mouseUp(55, 50); // released over front itself, not over inner
    EXPECT_EQ(events, (std::vector<std::string> { "front mouseDown at inner" }));
}

TEST_F(InputRouterTest, MouseEventCarriesStageAndLocalPosition)
{
    // With inner moved 5 right, its shape spans stage x 65 to 85, so a press at stage x 70 is
    // local x 65.
    inner->setX(5);
    double localX = -1, stageX = -1;
    inner->addEventListener(MouseEvent::MOUSE_DOWN, closure([&](MouseEvent& e) {
        localX = e.localX();
        stageX = e.stageX();
    }));
    router.mouseDown(70, 5);
    EXPECT_EQ(stageX, 70);
    EXPECT_EQ(localX, 65);
}

TEST_F(InputRouterTest, ButtonShowsDownWhilePressedAndOverAfterRelease)
{
    auto button = std::make_shared<SimpleButton>();
    auto up = rectangle(0, 0, 20, 20);
    button->setStates(up, rectangle(0, 0, 20, 20), rectangle(0, 0, 20, 20), up);
    button->setX(200);
    stage->addChild(button);

    // Press shows Down, release over the button shows Over, and moving off shows Up; a release
    // elsewhere after a press goes straight to Up.
    router.mouseDown(205, 5);
    EXPECT_EQ(button->state(), SimpleButton::State::Down);
    router.mouseUp(205, 5);
    EXPECT_EQ(button->state(), SimpleButton::State::Over);
    router.mouseMove(10, 10);
    EXPECT_EQ(button->state(), SimpleButton::State::Up);

    router.mouseDown(205, 5);
    router.mouseUp(10, 10);
    EXPECT_EQ(button->state(), SimpleButton::State::Up);
}

TEST_F(InputRouterTest, HandCursorOverButtonModeSpriteOrButton)
{
    // buttonMode on front also counts over its child inner.
    front->setButtonMode(true);
    auto button = std::make_shared<SimpleButton>();
    auto hit = rectangle(0, 0, 20, 20);
    button->setStates(hit, nullptr, nullptr, hit);
    button->setX(200);
    stage->addChild(button);

    EXPECT_TRUE(router.handCursorAt(65, 5)); // inner, inside front
    EXPECT_FALSE(router.handCursorAt(10, 10));
    EXPECT_TRUE(router.handCursorAt(205, 5));
    button->setUseHandCursor(false);
    EXPECT_FALSE(router.handCursorAt(205, 5));
}

TEST_F(InputRouterTest, KeysGoToTheFocusOrTheStageBubblingAndCancelable)
{
    uint32_t code = 0;
    bool bubbles = false, cancelable = false;
    stage->addEventListener(KeyboardEvent::KEY_DOWN, closure([&](KeyboardEvent& e) {
        code = e.keyCode();
        bubbles = e.bubbles();
        cancelable = e.cancelable();
    }));
    listen(stage, "stage", KeyboardEvent::KEY_UP);

    // With nothing focused, the stage itself is the target of the key event.
    router.keyDown(38);
    EXPECT_EQ(code, 38u);
    EXPECT_TRUE(bubbles);
    EXPECT_TRUE(cancelable);

    stage->setFocus(inner);
    router.keyUp(40);
    stage->removeChild(front); // focus off the stage falls back to the stage
    router.keyUp(40);
    EXPECT_EQ(events, (std::vector<std::string> { "stage keyUp at inner", "stage keyUp at " }));
}

TEST(InputThroughDriver, ClickIsDeliveredInTheNextFrame)
{
    HeadlessDriver driver;
    auto target = sprite("target", rectangle(0, 0, 50, 50));
    driver.stage().addChild(target);
    int clicks = 0;
    target->addEventListener(MouseEvent::CLICK, closure([&] { ++clicks; }));

    // click only queues the press and release, which are routed during the next step.
    driver.click(10, 10);
    EXPECT_EQ(clicks, 0);
    driver.step(1);
    EXPECT_EQ(clicks, 1);
}
