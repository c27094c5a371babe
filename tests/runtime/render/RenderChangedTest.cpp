// Renderer::renderChanged: a kept frame repainted only where the stage or
// the overlay changed comes out as a whole render of the same stage.

#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Renderer.h"

#include "support/KeptFrame.h"
#include "support/PixelPicture.h"
#include "support/TestArtwork.h"

#include <gtest/gtest.h>

#include <functional>

using namespace runtime;

namespace {

// A stage of each kind of drawing: shapes, a half-transparent sprite with
// overlapping children, a stroked outline, text, a bitmap and a button,
// drawn on a surface twice its size.
struct DrawnScene {
    DrawnScene()
    {
        stage.addChild(back);
        front->setX(30);
        front->setY(20);
        stage.addChild(front);
        faded->setAlpha(0.5);
        faded->setX(100);
        faded->setY(10);
        faded->addChild(fadedChild);
        faded->addChild(rectShape(10, 10, 20, 20, 0x00AA00));
        stage.addChild(faded);

        auto outline = std::make_shared<Graphics>();
        auto path = polygon({ { 0, 0 }, { 30, 0 }, { 30, 20 } }, {});
        path.stroke = solid(0x202020);
        path.strokeWidth = 6;
        outline->paths.push_back(path);
        stroke->setGraphics(outline);
        stroke->setX(20);
        stroke->setY(60);
        stage.addChild(stroke);

        text->setText("Score 10");
        text->setSize(70, 20);
        text->setX(110);
        text->setY(70);
        stage.addChild(text);

        auto def = std::make_shared<SymbolDefinition>();
        def->kind = SymbolDefinition::Kind::Bitmap;
        def->editBitmap().width = 2;
        def->editBitmap().height = 2;
        def->editBitmap().pixels = std::make_shared<std::vector<uint32_t>>(std::vector<uint32_t> { 0xFF0000FF, 0x80800000, 0xFF00FF00, 0 });
        auto bitmap = std::make_shared<Bitmap>(def);
        bitmap->setScaleX(5);
        bitmap->setScaleY(5);
        bitmap->setX(170);
        bitmap->setY(10);
        stage.addChild(bitmap);

        button->setStates(rectShape(0, 0, 15, 15, 0x00FF00), rectShape(0, 0, 15, 15, 0xFFFF00), nullptr, nullptr);
        button->setX(170);
        button->setY(60);
        stage.addChild(button);
    }

    Stage stage { 200, 100 };
    std::shared_ptr<Shape> back = rectShape(10, 10, 40, 40, 0x3366CC);
    std::shared_ptr<Shape> front = rectShape(0, 0, 30, 30, 0xCC3333);
    std::shared_ptr<Sprite> faded = std::make_shared<Sprite>();
    std::shared_ptr<Shape> fadedChild = rectShape(0, 0, 20, 20, 0x000000);
    std::shared_ptr<Shape> stroke = std::make_shared<Shape>();
    std::shared_ptr<TextField> text = std::make_shared<TextField>();
    std::shared_ptr<SimpleButton> button = std::make_shared<SimpleButton>();
};

}

TEST(RenderChanged, RepaintsOnlyWhatChangedAndMatchesAWholeRender)
{
    struct Case {
        const char* change;
        std::function<void(DrawnScene&)> apply;
    };
    const Case cases[] = {
        { "a move", [](DrawnScene& s) { s.front->setX(41.3); } },
        { "a turn", [](DrawnScene& s) { s.front->setRotation(30); } },
        { "a scale", [](DrawnScene& s) { s.back->setScaleY(1.4); } },
        { "an alpha", [](DrawnScene& s) { s.front->setAlpha(0.3); } },
        { "hiding", [](DrawnScene& s) { s.front->setVisible(false); } },
        { "a removal", [](DrawnScene& s) { s.stage.removeChild(s.front); } },
        { "an addition", [](DrawnScene& s) { s.stage.addChild(rectShape(60, 60, 10, 10, 0x123456)); } },
        { "another frame's artwork", [](DrawnScene& s) { s.back->setGraphics(rectGraphics(5, 5, 20, 20, solid(0x777777))); } },
        { "bringing to the front", [](DrawnScene& s) { s.stage.setChildIndex(s.back, s.stage.numChildren() - 1); } },
        { "a swap of neighbours", [](DrawnScene& s) { s.stage.setChildIndex(s.front, 0); } },
        { "a group's alpha", [](DrawnScene& s) { s.faded->setAlpha(0.8); } },
        { "a group made opaque", [](DrawnScene& s) { s.faded->setAlpha(1); } },
        { "a child moved in a group", [](DrawnScene& s) { s.fadedChild->setX(18); } },
        { "a child moved out of a group", [](DrawnScene& s) { s.stage.addChild(s.fadedChild); } },
        { "a stroke turned", [](DrawnScene& s) { s.stroke->setRotation(-20); } },
        { "new text", [](DrawnScene& s) { s.text->setText("Score 250"); } },
        { "a text colour", [](DrawnScene& s) { auto f = s.text->format(); f.color = { 0xFF0000, 1 }; s.text->setFormat(f); } },
        { "a text box", [](DrawnScene& s) { s.text->setSize(40, 20); } },
        { "a button state", [](DrawnScene& s) { s.button->setState(SimpleButton::State::Over); } },
        { "the stage's scale mode", [](DrawnScene& s) { s.stage.setScaleMode(StageScaleMode::NO_SCALE); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        DrawnScene scene;
        Renderer renderer;
        KeptFrame frame(400, 200);
        EXPECT_EQ(frame.update(renderer, scene.stage), (std::vector<PixelRect> { { 0, 0, 400, 200 } })) << "the first frame is drawn whole";
        EXPECT_TRUE(frame.update(renderer, scene.stage).empty());

        c.apply(scene);
        auto repainted = frame.update(renderer, scene.stage);
        EXPECT_FALSE(repainted.empty());
        EXPECT_LT(KeptFrame::area(repainted), 400 * 200) << "only part of the frame";
        EXPECT_LE(frame.differenceFromWholeRender(renderer, scene.stage), 1);
        EXPECT_TRUE(frame.update(renderer, scene.stage).empty()) << "and nothing more the frame after";
    }
}

TEST(RenderChanged, AFrameWithoutChangesDrawsNothing)
{
    DrawnScene scene;
    Renderer renderer;
    KeptFrame frame(400, 200);
    frame.update(renderer, scene.stage);
    // A mark on the kept surface stays: nothing was drawn over it. Setting
    // a value to what it was changes nothing either.
    cairo_t* cr = cairo_create(frame.surface());
    cairo_rectangle(cr, 0, 0, 400, 200);
    cairo_set_source_rgb(cr, 1, 0, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    scene.front->setX(scene.front->x());
    scene.text->setText("Score 10");
    EXPECT_TRUE(frame.update(renderer, scene.stage).empty());
    cairo_surface_reference(frame.surface());
    PixelPicture picture(frame.surface());
    EXPECT_EQ(picture.count(0, 0, 400, 200, [](uint32_t p) { return p != 0xFF00FF; }), 0);
}

TEST(RenderChanged, RepaintsEverythingWhenTheWholeFrameMayDiffer)
{
    struct Case {
        const char* change;
        std::function<void(Renderer&)> apply;
    };
    const Case cases[] = {
        { "invalidate", [](Renderer& r) { r.invalidate(); } },
        { "another background", [](Renderer& r) { r.setBackground({ 0x101010, 1 }); } },
        { "another screen size", [](Renderer& r) { r.setScreenSize(300, 150); } },
        { "another overlay", [](Renderer& r) { r.setOverlay(nullptr); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        DrawnScene scene;
        Renderer renderer;
        KeptFrame frame(400, 200);
        frame.update(renderer, scene.stage);
        c.apply(renderer);
        EXPECT_EQ(frame.update(renderer, scene.stage), (std::vector<PixelRect> { { 0, 0, 400, 200 } }));
        EXPECT_LE(frame.differenceFromWholeRender(renderer, scene.stage), 1);
    }

    // A surface of another size.
    DrawnScene scene;
    Renderer renderer;
    KeptFrame first(400, 200), resized(300, 200);
    first.update(renderer, scene.stage);
    EXPECT_EQ(resized.update(renderer, scene.stage), (std::vector<PixelRect> { { 0, 0, 300, 200 } }));
}

namespace {

// A square of the overlay's colour at a place in points, which reports
// its own changes or, as an overlay that cannot tell, does not.
class MovingSquare : public Overlay {
public:
    explicit MovingSquare(bool reports) : m_reports(reports) { }
    void draw(cairo_t* cr, double, double, double) override
    {
        cairo_rectangle(cr, x, 10, 10, 10);
        cairo_set_source_rgb(cr, 0, 0, 1);
        cairo_fill(cr);
    }
    std::vector<Rect> changedAreas(double width, double height, double pixelsPerPoint) override
    {
        if (!m_reports)
            return Overlay::changedAreas(width, height, pixelsPerPoint);
        std::vector<Rect> areas;
        if (x != m_drawnX)
            areas = { { m_drawnX, 10, 10, 10 }, { x, 10, 10, 10 } };
        m_drawnX = x;
        return areas;
    }
    double x = 10;

private:
    bool m_reports;
    double m_drawnX = -100;
};

}

TEST(RenderChanged, TheOverlaysChangesAreRepaintedWithTheStageUnderThem)
{
    DrawnScene scene;
    Renderer renderer;
    renderer.setScreenSize(200, 100);
    auto square = std::make_shared<MovingSquare>(true);
    renderer.setOverlay(square);
    KeptFrame frame(400, 200);
    frame.update(renderer, scene.stage);
    EXPECT_TRUE(frame.update(renderer, scene.stage).empty());

    square->x = 35.5;
    auto repainted = frame.update(renderer, scene.stage);
    EXPECT_FALSE(repainted.empty());
    EXPECT_LT(KeptFrame::area(repainted), 400 * 200 / 4);
    EXPECT_LE(frame.differenceFromWholeRender(renderer, scene.stage), 1);

    // An overlay that cannot tell what changed has the whole frame
    // repainted every time.
    renderer.setOverlay(std::make_shared<MovingSquare>(false));
    frame.update(renderer, scene.stage);
    EXPECT_EQ(frame.update(renderer, scene.stage), (std::vector<PixelRect> { { 0, 0, 400, 200 } }));
}

namespace {

// An overlay that draws nothing and changes nothing, and may hide the
// stage.
class Cover : public Overlay {
public:
    bool showsStage() const override { return stageShown; }
    void draw(cairo_t*, double, double, double) override { }
    std::vector<Rect> changedAreas(double, double, double) override { return {}; }
    bool stageShown = true;
};

}

TEST(RenderChanged, AStageTheOverlayHidesChangesNothingUntilItShowsAgain)
{
    DrawnScene scene;
    Renderer renderer;
    auto cover = std::make_shared<Cover>();
    renderer.setOverlay(cover);
    KeptFrame frame(400, 200);
    frame.update(renderer, scene.stage);

    cover->stageShown = false;
    EXPECT_EQ(frame.update(renderer, scene.stage), (std::vector<PixelRect> { { 0, 0, 400, 200 } }));
    scene.front->setX(120);
    scene.text->setText("Score 20");
    EXPECT_TRUE(frame.update(renderer, scene.stage).empty());
    EXPECT_LE(frame.differenceFromWholeRender(renderer, scene.stage), 1);

    cover->stageShown = true;
    EXPECT_EQ(frame.update(renderer, scene.stage), (std::vector<PixelRect> { { 0, 0, 400, 200 } }));
    EXPECT_LE(frame.differenceFromWholeRender(renderer, scene.stage), 1);
    scene.front->setX(30);
    EXPECT_FALSE(frame.update(renderer, scene.stage).empty());
    EXPECT_LE(frame.differenceFromWholeRender(renderer, scene.stage), 1);
}

TEST(RenderChanged, AHalfTransparentObjectIsWholeWhereverItReaches)
{
    // A turned, half-transparent sprite whose thick outline reaches beyond
    // its children: its group covers all of it, stroke included.
    Stage stage(100, 100);
    auto faded = std::make_shared<Sprite>();
    auto outline = std::make_shared<Graphics>();
    auto path = polygon({ { -20, -20 }, { 20, -20 }, { 20, 20 }, { -20, 20 } }, {});
    path.stroke = solid(0x000000);
    path.strokeWidth = 10;
    outline->paths.push_back(path);
    faded->setGraphics(outline);
    faded->addChild(rectShape(-5, -5, 10, 10, 0x000000));
    faded->setX(50);
    faded->setY(50);
    faded->setRotation(45);
    faded->setAlpha(0.5);
    stage.addChild(faded);

    Renderer renderer;
    KeptFrame frame(100, 100);
    frame.update(renderer, stage);
    cairo_surface_reference(frame.surface());
    PixelPicture picture(frame.surface());
    // The outer edge of the turned outline's corner lies at 50 +- (20 + 5)
    // * sqrt(2), about 14.6 and 85.4; a pixel well inside the stroke there
    // is half grey.
    for (auto [x, y] : { std::pair { 50, 17 }, std::pair { 50, 82 }, std::pair { 17, 50 }, std::pair { 82, 50 } }) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        EXPECT_NEAR(picture.at(x, y) & 0xFF, 128, 2);
    }
    EXPECT_NEAR(picture.at(50, 50) & 0xFF, 128, 2) << "the child, with alpha applied once";
}

TEST(RenderChanged, AnObjectScaledToNothingLeavesTheRestDrawn)
{
    Stage stage(20, 20);
    auto flat = rectShape(0, 0, 10, 10, 0x000000);
    flat->setScaleX(0);
    stage.addChild(flat);
    stage.addChild(rectShape(0, 0, 20, 20, 0xFF0000));
    Renderer renderer;
    KeptFrame frame(20, 20);
    frame.update(renderer, stage);
    cairo_surface_reference(frame.surface());
    EXPECT_EQ(PixelPicture(frame.surface()).at(10, 10), 0xFF0000u);
}

namespace {

// A stage of drawings that a clip's left or right side would shade
// differently where it cuts them, laid across the whole width, drawn at
// one and a half pixels a point: one shape of a gradient rectangle, a
// skyline of slanted and upright edges, a bow tie whose edges cross and a
// curved hill and a long thin wedge; a thick slanted line, a turned star, text, bitmaps on and
// off whole pixels, a rectangle off whole pixels and a half-transparent
// sprite with a curve. Rows 85 to 100 hold only drawings that come out
// the same however they are clipped.
struct CutScene {
    CutScene()
    {
        Paint gradient;
        gradient.kind = Paint::Kind::Linear;
        Gradient geometry;
        geometry.from = { 0, 0 };
        geometry.to = { 200, 100 };
        geometry.stops = { { 0, { 0x336699, 1 } }, { 1, { 0xCC9933, 1 } } };
        gradient.setGradient(std::move(geometry));
        auto back = std::make_shared<Graphics>();
        back->paths.push_back(rectGraphics(0, 0, 200, 100, gradient)->paths[0]);
        back->paths.push_back(polygon({ { 0, 40 }, { 0, 20 }, { 30, 8 }, { 60, 20 }, { 60, 12 }, { 110, 12 }, { 110, 25 },
                                        { 150, 5 }, { 200, 30 }, { 200, 40 } },
                                      solid(0x223344)));
        back->paths.push_back(polygon({ { 10, 45 }, { 190, 70 }, { 190, 45 }, { 10, 70 } }, solid(0x884422, 0.7)));
        back->paths.push_back(polygon({ { 0, 13 }, { 200, 19 }, { 0, 17 } }, solid(0xEEEEEE)));
        VectorPath hill;
        hill.commands = commandsOf({ { PathCommand::Op::MoveTo, { { 0, 80 } } },
                          { PathCommand::Op::CubicTo, { { 50, 50 }, { 150, 80 }, { 200, 60 } } },
                          { PathCommand::Op::LineTo, { { 200, 82 } } },
                          { PathCommand::Op::QuadTo, { { 100, 60 }, { 0, 82 } } } });
        hill.fill = solid(0x448844);
        back->paths.push_back(hill);
        stage.addChild(std::make_shared<Shape>(back));

        auto line = std::make_shared<Graphics>();
        VectorPath stroke;
        stroke.commands = commandsOf({ { PathCommand::Op::MoveTo, { { 5, 30 } } }, { PathCommand::Op::LineTo, { { 195, 55 } } } });
        stroke.stroke = solid(0x000000);
        stroke.strokeWidth = 2.5;
        line->paths.push_back(stroke);
        stage.addChild(std::make_shared<Shape>(line));

        auto star = shapeOf(polygon(
            { { 0, -20 }, { 5, -6 }, { 19, -6 }, { 8, 3 }, { 12, 17 }, { 0, 8 }, { -12, 17 }, { -8, 3 }, { -19, -6 }, { -5, -6 } },
            solid(0xFFCC00)));
        star->setX(100.3);
        star->setY(50.7);
        star->setRotation(17);
        stage.addChild(star);

        auto text = std::make_shared<TextField>();
        text->setText("Wave 3 of 12 - score 4560");
        text->setSize(190, 20);
        text->setX(5.3);
        text->setY(58.6);
        stage.addChild(text);

        auto def = std::make_shared<SymbolDefinition>();
        def->kind = SymbolDefinition::Kind::Bitmap;
        def->editBitmap().width = 12;
        def->editBitmap().height = 8;
        std::vector<uint32_t> pixels;
        for (uint32_t i = 0; i < 12 * 8; ++i) {
            uint32_t alpha = (i * 37) % 256;
            pixels.push_back(alpha << 24 | ((i * 91) % (alpha + 1)) << 16 | ((i * 13) % (alpha + 1)) << 8 | alpha / 2);
        }
        def->editBitmap().pixels = std::make_shared<std::vector<uint32_t>>(std::move(pixels));
        for (auto [x, y, sx, sy] : { std::tuple { 20.0, 88.0, 1.0 / 3, 1.0 / 3 }, std::tuple { 131.8, 30.3, 1.7 / 1.5, 0.6 } }) {
            auto bitmap = std::make_shared<Bitmap>(def);
            bitmap->setX(x);
            bitmap->setY(y);
            bitmap->setScaleX(sx);
            bitmap->setScaleY(sy);
            stage.addChild(bitmap);
        }
        stage.addChild(rectShape(60.3, 86.2, 80.9, 9.5, 0x3333CC));

        auto faded = std::make_shared<Sprite>();
        VectorPath blob;
        blob.commands = commandsOf({ { PathCommand::Op::MoveTo, { { 0, 0 } } },
                          { PathCommand::Op::CubicTo, { { 40, -15 }, { 80, 15 }, { 120, 0 } } },
                          { PathCommand::Op::CubicTo, { { 80, 10 }, { 40, 20 }, { 0, 0 } } } });
        blob.fill = solid(0xFFFFFF);
        faded->addChild(shapeOf(blob));
        faded->setX(40.4);
        faded->setY(64.2);
        faded->setAlpha(0.6);
        stage.addChild(faded);

        stage.addChild(mover);
    }

    static std::shared_ptr<Shape> shapeOf(VectorPath path)
    {
        auto graphics = std::make_shared<Graphics>();
        graphics->paths.push_back(std::move(path));
        return std::make_shared<Shape>(graphics);
    }

    Stage stage { 200, 100 };
    std::shared_ptr<Shape> mover = rectShape(0, 0, 3, 3, 0xFF0000);
};

}

TEST(RenderChanged, NarrowRepaintsComeOutAsAWholeRenderWhereverTheirSidesFall)
{
    CutScene scene;
    Renderer renderer;
    KeptFrame frame(300, 150);
    frame.update(renderer, scene.stage);
    for (double y : { 6.2, 15.1, 21.5, 32.0, 47.3, 66.8, 77.1, 90.4 }) {
        for (double x = 0.6; x < 200; x += 6.7) {
            SCOPED_TRACE(testing::Message() << "the mover at " << x << ", " << y);
            scene.mover->setX(x);
            scene.mover->setY(y);
            auto repainted = frame.update(renderer, scene.stage);
            ASSERT_LE(frame.differenceFromWholeRender(renderer, scene.stage), 1);
            if (y > 85 && x > 1) {
                EXPECT_LT(KeptFrame::area(repainted), 300 * 150 / 20) << "nothing there widens the repaint";
            }
        }
    }
}

TEST(RenderChanged, EdgesThatCrossBeyondASideWidenTheRepaint)
{
    // One outline of a small bow tie at the left and a long thin wedge
    // right of it, with a bar over the wedge's whole width moving down
    // through them: the bar's repaint reaches past the wedge but not to
    // the bow tie, whose edges cross in its rows.
    Stage stage(200, 60);
    auto graphics = std::make_shared<Graphics>();
    VectorPath both = polygon({ { 2, 10 }, { 22, 50 }, { 22, 10 }, { 2, 50 } }, solid(0x224488));
    VectorPath wedge = polygon({ { 30, 20 }, { 198, 31 }, { 30, 40 } }, {});
    for (const PathCommand& command : wedge.commands)
        both.commands.push_back(command);
    graphics->paths.push_back(both);
    stage.addChild(std::make_shared<Shape>(graphics));
    auto bar = rectShape(29, 0, 170, 1.3, 0xFF0000);
    stage.addChild(bar);

    Renderer renderer;
    KeptFrame frame(300, 90);
    frame.update(renderer, stage);
    for (double y = 0.7; y < 60; y += 2.9) {
        SCOPED_TRACE(testing::Message() << "the bar at " << y);
        bar->setY(y);
        frame.update(renderer, stage);
        ASSERT_LE(frame.differenceFromWholeRender(renderer, stage), 1);
    }
}

TEST(RenderChanged, RepaintsThatWidenIntoOneAnotherAreWidenedAgainAsOne)
{
    // Two small bars far apart, each in the rows of a long wedge that
    // widens its repaint; widened, the two repaints are close enough to
    // become one. Between the bars' rows lies one outline of a thin wedge
    // and a small bow tie left of the wedges, whose crossing edges the
    // joined repaint's left side would straighten.
    Stage stage(200, 60);
    auto graphics = std::make_shared<Graphics>();
    graphics->paths.push_back(polygon({ { 20, 9 }, { 180, 17 }, { 20, 25 } }, solid(0x224488)));
    VectorPath between = polygon({ { 2, 27 }, { 14, 31 }, { 14, 27 }, { 2, 31 } }, solid(0x000000));
    for (const PathCommand& command : polygon({ { 30, 28 }, { 170, 29 }, { 30, 30 } }, {}).commands)
        between.commands.push_back(command);
    graphics->paths.push_back(between);
    graphics->paths.push_back(polygon({ { 20, 33 }, { 180, 40 }, { 20, 47 } }, solid(0x884422)));
    stage.addChild(std::make_shared<Shape>(graphics));
    auto upper = rectShape(60, 11, 2, 14, 0xFF0000);
    auto lower = rectShape(140, 33, 2, 14, 0xFF0000);
    stage.addChild(upper);
    stage.addChild(lower);

    Renderer renderer;
    KeptFrame frame(200, 60);
    frame.update(renderer, stage);
    for (double x : { 0.3, 0.5, 0.0 }) {
        SCOPED_TRACE(testing::Message() << "the bars moved by " << x);
        upper->setX(x);
        lower->setX(x);
        auto repainted = frame.update(renderer, stage);
        EXPECT_EQ(repainted.size(), 1u);
        ASSERT_LE(frame.differenceFromWholeRender(renderer, stage), 1);
    }
}
