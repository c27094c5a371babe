/*
 * Checks NativeScreen::changedAreas. It reports the whole 480x320 screen on the first call and
 * after a change of scale, and nothing while the views stay the same. After each change to a
 * label, the box of its areas must lie within the changed region, and for most changes it must
 * cover that region too. Helpers unite areas into one box and test containment.
 */
#include "IosTestSupport.h"

#include "ios/NativeScreen.h"
#include "ios/UILabel.h"

#include <functional>

using namespace ios;

namespace {

// The box of the areas, in points; empty for none.
runtime::Rect boxOf(const std::vector<runtime::Rect>& areas)
{
    // Starts empty and unites each area into it, so an empty list gives an empty box.
    runtime::Rect box;
    for (const auto& area : areas)
        box = box.united(area);
    return box;
}

bool isWholeScreen(const std::vector<runtime::Rect>& areas)
{
    // The whole screen means exactly one area, 480 by 320 points, at the origin.
    return areas.size() == 1 && areas[0].x == 0 && areas[0].y == 0 && areas[0].width == 480 && areas[0].height == 320;
}

bool covers(const runtime::Rect& outer, const runtime::Rect& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() && outer.bottom() >= inner.bottom();
}

}

TEST_F(IosTest, TheNativeScreenReportsWhereTheViewsDrawingChanged)
{
    launch();
    NativeScreen screen;
    auto label = std::make_shared<UILabel>(CGRectMake(100, 50, 80, 30));
    label->setBackgroundColor(UIColor(0.2, 0.4, 0.6, 1));
    label->setText("Ten");
    rootView()->addSubview(label);

    // The first time, everything; then nothing while nothing changes.
    EXPECT_TRUE(isWholeScreen(screen.changedAreas(480, 320, 2)));
    // A call reports changes only once, so a second call right after finds none.
    EXPECT_TRUE(screen.changedAreas(480, 320, 2).empty());
    EXPECT_TRUE(screen.changedAreas(480, 320, 2).empty());

    struct Case {
        const char* change;
        std::function<void()> apply;
        runtime::Rect within;  // in points: where the change lies
        runtime::Rect covered; // what it covers at least
    };
    const runtime::Rect before { 100, 50, 80, 30 }, after { 300, 200, 80, 30 };
    // New text names only where the change may lie and nothing it must cover. A move must lie
    // within and cover the union of the old and new frames.
    const Case cases[] = {
        { "new text", [&] { label->setText("Eleven"); }, before, {} },
        { "a move", [&] { label->setFrame(CGRectMake(300, 200, 80, 30)); }, before.united(after), before.united(after) },
        { "hiding", [&] { label->setHidden(true); }, after, after },
        { "showing again", [&] { label->setHidden(false); }, after, after },
        { "a removal", [&] { label->removeFromSuperview(); }, after, after },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        runtime::Rect box = boxOf(screen.changedAreas(480, 320, 2));
        EXPECT_FALSE(box.isEmpty());
        // The allowed region is widened by one point on every side; for example (100, 50, 80, 30)
        // becomes (99, 49, 82, 32).
        EXPECT_TRUE(covers({ c.within.x - 1, c.within.y - 1, c.within.width + 2, c.within.height + 2 }, box))
            << box.x << ", " << box.y << ", " << box.width << ", " << box.height;
        if (!c.covered.isEmpty()) {
            EXPECT_TRUE(covers(box, c.covered)) << box.x << ", " << box.y << ", " << box.width << ", " << box.height;
        }
        EXPECT_TRUE(screen.changedAreas(480, 320, 2).empty());
    }

    // Another scale, everything again.
    EXPECT_TRUE(isWholeScreen(screen.changedAreas(480, 320, 1)));
}
