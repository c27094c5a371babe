/*
 * Exercises the display list: child order in containers, moving children between slots and
 * parents, and the runtime errors that misuse raises. It also covers how stage and root track an
 * object, bounds through nested transforms, box hit tests and script property access by name, plus
 * a few Stage, SimpleButton and ContextMenu settings. Each test builds its own Stage and objects,
 * so nothing carries over between tests. The helpers give a Shape with a known box, a snapshot of
 * a container's children in order, and a bounds check within a small tolerance.
 */
#include "runtime/display/ContextMenu.h"
#include "runtime/display/ContextMenuItem.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

#include <gtest/gtest.h>

#include <functional>

using namespace runtime;

namespace {

// Sets the Graphics bounds directly, so the Shape's local box runs from 0,0 to width,height
// without any drawing.
ShapePtr box(double width, double height)
{
    auto graphics = std::make_shared<Graphics>();
    graphics->bounds = { 0, 0, width, height };
    return std::make_shared<Shape>(graphics);
}

// Raw pointers in child order, so a whole ordering can be compared with one vector.
std::vector<DisplayObject*> childList(const DisplayObjectContainer& container)
{
    std::vector<DisplayObject*> list;
    for (auto& child : container.children())
        list.push_back(child.get());
    return list;
}

// Allows 1e-9 because bounds that pass through rotations come out with rounding error.
void expectBounds(const Rect& r, double x, double y, double width, double height)
{
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, width, 1e-9);
    EXPECT_NEAR(r.height, height, 1e-9);
}

}

// Each insert takes the marker's current index. Trace: the list starts as document, y1, y2. Older
// goes in at index 1. Newer goes in at y1's new index 2, after older. Lower goes in at y2's index
// 4, between y1 and y2, which leaves y1 at index 3.
TEST(DisplayList, FigureInsertedAtMarkerIndexMovesMarkerAndLaterChildrenUp)
{
    auto stage = std::make_shared<Stage>();
    auto document = std::make_shared<Sprite>();
    auto y1 = std::make_shared<Sprite>();
    auto y2 = std::make_shared<Sprite>();
    stage->addChild(document);
    stage->addChild(y1);
    stage->addChild(y2);

    auto older = std::make_shared<Sprite>();
    auto newer = std::make_shared<Sprite>();
    auto lower = std::make_shared<Sprite>();
    stage->addChildAt(older, stage->getChildIndex(*y1));
    stage->addChildAt(newer, stage->getChildIndex(*y1));
    stage->addChildAt(lower, stage->getChildIndex(*y2));
    EXPECT_EQ(childList(*stage), (std::vector<DisplayObject*> {
        document.get(), older.get(), newer.get(), y1.get(), lower.get(), y2.get() }));
    EXPECT_EQ(stage->getChildIndex(*y1), 3);
}

TEST(DisplayList, AddingAChildAgainMovesItWithoutDuplicating)
{
    auto stage = std::make_shared<Stage>();
    auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>(), c = std::make_shared<Sprite>();
    stage->addChild(a);
    stage->addChild(b);
    stage->addChild(c);
    // Re-adding a present child takes it out of its slot and appends it, so the stage still has
    // three children.
    stage->addChild(a);
    EXPECT_EQ(childList(*stage), (std::vector<DisplayObject*> { b.get(), c.get(), a.get() }));
    stage->addChildAt(a, 0);
    EXPECT_EQ(childList(*stage), (std::vector<DisplayObject*> { a.get(), b.get(), c.get() }));

    // Moving it into another container takes it out of the first.
    auto other = std::make_shared<Sprite>();
    other->addChild(b);
    EXPECT_EQ(childList(*stage), (std::vector<DisplayObject*> { a.get(), c.get() }));
    EXPECT_EQ(b->parent(), other.get());
}

TEST(DisplayList, MisuseRaisesTheRuntimeErrors)
{
    auto stage = std::make_shared<Stage>();
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    auto stranger = std::make_shared<Sprite>();
    stage->addChild(parent);
    parent->addChild(child);

    struct Case {
        const char* what;
        std::function<void()> call;
        int errorID;
    };
    // 2006 is for an index outside the range, 2025 for an object that is not a child, 2024 for
    // adding an object to itself, 2150 for adding an ancestor into its own descendant, and 2007
    // for null. Re-adding the stage's only child at index 1 counts as past the end, since that
    // child already holds the one slot.
    const Case cases[] = {
        { "index past the end", [&] { stage->addChildAt(stranger, 2); }, 2006 },
        { "negative index", [&] { stage->addChildAt(stranger, -1); }, 2006 },
        { "re-adding past its own slot", [&] { stage->addChildAt(parent, 1); }, 2006 },
        { "removing a non-child", [&] { stage->removeChild(child); }, 2025 },
        { "index of a non-child", [&] { stage->getChildIndex(*stranger); }, 2025 },
        { "adding to itself", [&] { parent->addChild(parent); }, 2024 },
        { "adding into its own child", [&] { child->addChild(parent); }, 2150 },
        { "adding null", [&] { stage->addChild(nullptr); }, 2007 },
    };
    for (auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.errorID(), c.errorID) << c.what;
        }
    }
    // Nothing moved.
    EXPECT_EQ(childList(*stage), (std::vector<DisplayObject*> { parent.get() }));
    EXPECT_EQ(child->parent(), parent.get());
}

// Off the list, stage, root and the script stage property are all null. Once on, document and
// everything under it take document as root. Walker, added to the stage afterwards, takes the
// stage itself, and the stage is its own root and stage.
TEST(DisplayList, StageAndRootFollowTheObjectOnAndOffTheList)
{
    auto stage = std::make_shared<Stage>();
    auto document = std::make_shared<Sprite>();
    auto path = std::make_shared<Sprite>();
    auto walker = std::make_shared<Sprite>();
    document->addChild(path);
    EXPECT_EQ(path->stage(), nullptr);
    EXPECT_EQ(path->root(), nullptr);
    EXPECT_TRUE(path->getProperty("stage").isNull());

    stage->addChild(document);
    stage->addChild(walker);
    EXPECT_EQ(path->stage(), stage.get());
    EXPECT_EQ(path->root(), document.get());
    EXPECT_EQ(document->root(), document.get());
    EXPECT_EQ(walker->root(), stage.get());
    EXPECT_EQ(stage->root(), stage.get());
    EXPECT_EQ(stage->stage(), stage.get());
    EXPECT_EQ(path->getProperty("root").asObject(), document);

    // The document stays the document when something goes in before it.
    stage->addChildAt(walker, 0);
    EXPECT_EQ(path->root(), document.get());

    // Leaving the list clears stage and root again, and the script parent property reads null.
    document->removeChild(path);
    EXPECT_EQ(path->stage(), nullptr);
    EXPECT_EQ(path->root(), nullptr);
    EXPECT_TRUE(path->getProperty("parent").isNull());
}

TEST(DisplayList, ContainsAndChildByName)
{
    auto stage = std::make_shared<Stage>();
    auto panel = std::make_shared<Sprite>();
    auto button = std::make_shared<Sprite>();
    button->setName("continues");
    stage->addChild(panel);
    panel->addChild(button);
    // contains counts the container itself and any descendant, but not an ancestor; getChildByName
    // gives null for a name no child has.
    EXPECT_TRUE(stage->contains(button.get()));
    EXPECT_TRUE(panel->contains(panel.get()));
    EXPECT_FALSE(button->getProperty("stage").isNull());
    EXPECT_FALSE(panel->contains(stage.get()));
    EXPECT_EQ(panel->getChildByName("continues"), button);
    EXPECT_EQ(panel->getChildByName("moregames"), nullptr);
}

// Trace: the shape's local box is 10 by 5. It sits at 10,10 inside outer, which is scaled by 2 and
// moved to 100,50. So its stage box starts at 100 + 2*10 = 120 and 50 + 2*10 = 70, and measures 20
// by 10. In outer's own space it stays 10,10,10,5, and outer's width property reads the scaled 20.
TEST(DisplayList, BoundsFollowNestedTransformsIntoStageSpace)
{
    auto stage = std::make_shared<Stage>();
    auto outer = std::make_shared<Sprite>();
    auto shape = box(10, 5);
    stage->addChild(outer);
    outer->addChild(shape);
    outer->setX(100);
    outer->setY(50);
    outer->setScaleX(2);
    outer->setScaleY(2);
    shape->setX(10);
    shape->setY(10);
    expectBounds(shape->getBounds(), 120, 70, 20, 10);
    expectBounds(shape->getBounds(outer.get()), 10, 10, 10, 5);
    expectBounds(outer->getBounds(), 120, 70, 20, 10);
    EXPECT_DOUBLE_EQ(outer->getProperty("width").toNumber(), 20);

    // A turn inside an opposite turn leaves the box as tight as the shape.
    outer->setScaleX(1);
    outer->setScaleY(1);
    // The 45 degree turn on outer and the -45 on the shape cancel, so the expected box is the
    // plain 10 by 5 at outer's position, not the larger box of a turned rectangle.
    outer->setRotation(45);
    shape->setRotation(-45);
    shape->setX(0);
    shape->setY(0);
    expectBounds(outer->getBounds(), 100, 50, 10, 5);
}

TEST(DisplayList, HitTestObjectComparesStageBoxesAcrossParents)
{
    auto stage = std::make_shared<Stage>();
    auto hero = std::make_shared<Sprite>();
    auto hits = box(20, 40);
    stage->addChild(hero);
    hero->addChild(hits);
    hero->setX(600);
    hits->setX(10);  // stage box: x 610 to 630, y 0 to 40

    struct Case {
        const char* what;
        double x, y, width, height;
        bool hit;
    };
    // A box that only shares an edge with hits, ending at x 610 or starting at y 40, does not hit,
    // and neither does a zero-size box inside it. Each case is checked both ways round.
    const Case cases[] = {
        { "overlapping", 600, 10, 20, 20, true },
        { "inside", 615, 5, 5, 5, true },
        { "touching the left edge", 590, 0, 20, 20, false },
        { "apart", 100, 0, 20, 20, false },
        { "below", 610, 40, 20, 20, false },
        { "empty at the centre", 620, 20, 0, 0, false },
    };
    for (auto& c : cases) {
        auto figure = box(c.width, c.height);
        stage->addChild(figure);
        figure->setX(c.x);
        figure->setY(c.y);
        EXPECT_EQ(figure->hitTestObject(*hits), c.hit) << c.what;
        EXPECT_EQ(hits->hitTestObject(*figure), c.hit) << c.what;
        // Invisible objects still have their box.
        figure->setVisible(false);
        EXPECT_EQ(figure->hitTestObject(*hits), c.hit) << c.what;
    }
}

// setProperty converts each value to the member's type: the string "7" becomes 7 and 0 becomes
// false. An unknown name such as vary is kept as a dynamic member and reads back, a name never set
// reads undefined, and setting x by name marks the transform as set by script.
TEST(DisplayList, PropertiesByNameReachDeclaredAndDynamicMembers)
{
    auto figure = std::make_shared<Sprite>();
    figure->setProperty("x", Value(12.5));
    figure->setProperty("y", Value("7"));
    figure->setProperty("visible", Value(0));
    figure->setProperty("buttonMode", Value(true));
    figure->setProperty("vary", Value(6.5));
    EXPECT_DOUBLE_EQ(figure->x(), 12.5);
    EXPECT_DOUBLE_EQ(figure->y(), 7);
    EXPECT_FALSE(figure->visible());
    EXPECT_TRUE(figure->buttonMode());
    EXPECT_DOUBLE_EQ(figure->getProperty("vary").toNumber(), 6.5);
    EXPECT_TRUE(figure->getProperty("missing").isUndefined());
    EXPECT_TRUE(figure->transformSetByScript());

    auto text = std::make_shared<TextField>();
    text->setProperty("text", Value(2000));
    EXPECT_EQ(text->text(), "2000");
}

TEST(DisplayList, StageSettingsAndConstants)
{
    auto stage = std::make_shared<Stage>();
    // The constants give the strings read back below; a frame rate of 0 is not kept and reads back
    // as 0.01.
    stage->setProperty("displayState", Value(StageDisplayState::FULL_SCREEN));
    stage->setProperty("scaleMode", Value(StageScaleMode::EXACT_FIT));
    stage->setProperty("align", Value(StageAlign::TOP_LEFT));
    stage->setProperty("frameRate", Value(30));
    EXPECT_EQ(stage->displayState(), "fullScreen");
    EXPECT_EQ(stage->scaleMode(), "exactFit");
    EXPECT_EQ(stage->align(), "TL");
    EXPECT_EQ(stage->frameRate(), 30);
    stage->setFrameRate(0);
    EXPECT_EQ(stage->frameRate(), 0.01);
}

TEST(DisplayList, ButtonBoxIsItsShownState)
{
    auto button = std::make_shared<SimpleButton>();
    auto up = box(30, 10);
    auto down = box(40, 20);
    down->setX(-5);
    // The second state is given null. The Down state shows the third, the 40 by 20 box moved to x
    // 95 by its -5 offset, and the Over state reads 30 by 10 at x 100 again.
    button->setStates(up, nullptr, down, box(30, 10));
    button->setX(100);
    expectBounds(button->getBounds(), 100, 0, 30, 10);
    button->setState(SimpleButton::State::Down);
    expectBounds(button->getBounds(), 95, 0, 40, 20);
    button->setState(SimpleButton::State::Over);
    expectBounds(button->getBounds(), 100, 0, 30, 10);
    // The shown box spans x 100 to 130 and y 0 to 10, so 129,9 is inside and 131,5 is not.
    EXPECT_TRUE(button->hitTestPoint(129, 9, false));
    EXPECT_FALSE(button->hitTestPoint(131, 5, false));
}

TEST(DisplayList, ContextMenuHidesBuiltInItemsAndItemsKeepTheirCaption)
{
    // Built-in items start shown, and the custom item list starts empty.
    auto menu = make<ContextMenu>();
    auto item = make<ContextMenuItem>("Plimworks");
    EXPECT_FALSE(menu->builtInItemsHidden());
    menu->hideBuiltInItems();
    EXPECT_TRUE(menu->builtInItemsHidden());
    EXPECT_EQ(menu->customItems()->length(), 0u);
    EXPECT_EQ(item->caption(), "Plimworks");

    auto sprite = std::make_shared<Sprite>();
    sprite->setContextMenu(menu);
    EXPECT_EQ(sprite->contextMenu(), menu);
}
