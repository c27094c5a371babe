/*
 * Drives the launched application with pointer and wheel events and checks which view takes each
 * one. A button tracks its touch and reports touch-down, touch-up-inside and cancel through its
 * targets. A scroll view takes over a drag that begins on a button inside it, and keeps its offset
 * within its content plus its insets. A press on an empty part of the root view returns false, so
 * it is left to the stage.
 */
#include "IosTestSupport.h"

#include "ios/UIButton.h"
#include "ios/UIScrollView.h"

#include <string>
#include <vector>

using namespace ios;

namespace {

// A button at (100, 100, 64, 64) on the root view that records its events.
struct RecordedButton {
    // The frame spans 100 to 164 on both axes, so (110, 110) and (160, 160) are inside it and
    // (300, 300) is outside.
    std::shared_ptr<UIButton> button = std::make_shared<UIButton>(CGRectMake(100, 100, 64, 64));
    std::vector<std::string> events;

    explicit RecordedButton(UIView& parent)
    {
        // Each lambda holds this, so the struct must not be copied or moved once it is built.
        button->addTarget(this, [this] { events.push_back("down"); }, UIControlEventTouchDown);
        button->addTarget(this, [this] { events.push_back("up-inside"); }, UIControlEventTouchUpInside);
        button->addTarget(this, [this] { events.push_back("cancel"); }, UIControlEventTouchCancel);
        parent.addSubview(button);
    }
};

struct Recorder : UIScrollViewDelegate {
    int scrolls = 0;
    void scrollViewDidScroll(UIScrollView&) override { ++scrolls; }
};

}

TEST_F(IosTest, ATouchOnAControlIsTakenAndTracked)
{
    auto& app = launch();
    RecordedButton key(*rootView());
    // Point (10, 10) hits only the root view, so the press is refused; the matching pointerUp ends
    // it before the button is pressed.
    EXPECT_FALSE(app.pointerDown({ 10, 10 })) << "the root view is the stage's";
    app.pointerUp({ 10, 10 });

    ASSERT_TRUE(app.pointerDown({ 110, 110 }));
    EXPECT_TRUE(key.button->isTouchInside());
    app.pointerMoved({ 160, 160 });
    EXPECT_TRUE(key.button->isTouchInside());
    app.pointerUp({ 160, 160 });
    EXPECT_FALSE(key.button->isTouchInside());
    EXPECT_EQ(key.events, (std::vector<std::string> { "down", "up-inside" }));

    // Dragged out and released outside: no touch-up-inside.
    key.events.clear();
    ASSERT_TRUE(app.pointerDown({ 110, 110 }));
    app.pointerMoved({ 300, 300 });
    EXPECT_FALSE(key.button->isTouchInside());
    app.pointerUp({ 300, 300 });
    EXPECT_EQ(key.events, (std::vector<std::string> { "down" }));
}

TEST_F(IosTest, AControlTakenOffTheScreenLosesItsTouch)
{
    auto& app = launch();
    RecordedButton key(*rootView());
    ASSERT_TRUE(app.pointerDown({ 110, 110 }));
    // Removal during a live touch turns it into cancel: the later release adds no up-inside.
    key.button->removeFromSuperview();
    EXPECT_FALSE(key.button->isTouchInside());
    app.pointerMoved({ 120, 120 });
    app.pointerUp({ 120, 120 });
    EXPECT_EQ(key.events, (std::vector<std::string> { "down", "cancel" }));
    // Put back, it works again.
    rootView()->addSubview(key.button);
    ASSERT_TRUE(app.pointerDown({ 110, 110 }));
    app.pointerUp({ 110, 110 });
    EXPECT_EQ(key.events.back(), "up-inside");
}

TEST_F(IosTest, ScrollViewsScrollByDragAndWheelWithinTheirContent)
{
    auto& app = launch();
    auto scroll = std::make_shared<UIScrollView>(CGRectMake(50, 50, 200, 100));
    scroll->setContentSize({ 200, 400 });
    auto recorder = std::make_shared<Recorder>();
    scroll->setDelegate(recorder);
    auto inner = std::make_shared<UIButton>(CGRectMake(0, 0, 200, 50));
    scroll->addSubview(inner);
    rootView()->addSubview(scroll);

    EXPECT_TRUE(app.wheel({ 100, 100 }, 0, -1));
    // One wheel notch of dy -1 scrolls down by wheelStep, and the delegate hears of it once.
    EXPECT_EQ(scroll->contentOffset().y, UIScrollView::wheelStep);
    EXPECT_EQ(recorder->scrolls, 1);
    // A drag that starts on a button inside becomes the scroll view's.
    ASSERT_TRUE(app.pointerDown({ 100, 55 }));
    EXPECT_TRUE(inner->isTouchInside());
    // Moving up 20 points, from y 55 to y 35, adds 20 to the offset and ends the button's
    // tracking.
    app.pointerMoved({ 100, 35 });
    EXPECT_FALSE(inner->isTracking());
    EXPECT_EQ(scroll->contentOffset().y, UIScrollView::wheelStep + 20);
    app.pointerMoved({ 100, -400 });
    app.pointerUp({ 100, -400 });
    // Content 400 high in a view 100 high allows an offset of at most 400 - 100 = 300, so the long
    // drag stops there.
    EXPECT_EQ(scroll->contentOffset().y, 300) << "kept within the content";
    scroll->setContentInset({ 0, 0, 30, 0 });
    EXPECT_TRUE(app.wheel({ 100, 100 }, 0, -5));
    // A bottom inset of 30 raises the limit to 300 + 30 = 330, which the five-notch wheel reaches.
    EXPECT_EQ(scroll->contentOffset().y, 330);
    // (400, 300) lies outside the scroll view's frame of x 50 to 250 and y 50 to 150, so the wheel
    // is refused.
    EXPECT_FALSE(app.wheel({ 400, 300 }, 0, -1)) << "the stage's wheel";
}
