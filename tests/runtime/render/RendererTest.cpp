/*
 * Renders small Stage display trees through Renderer into cairo ARGB32 image surfaces and checks
 * single pixels, counts of dark pixels and the matrices Renderer::stageTransform computes. It then
 * exercises writePng, hitTestPoint on shapes, sprites and buttons, and an Overlay drawn in screen
 * points. Picture renders in its constructor, so each Picture is a snapshot of the stage at that
 * moment, and a test that changes an object builds a fresh Picture afterwards. Artwork comes from
 * the rectShape, rectGraphics, polygon and solid helpers, pixels read by at are compared as
 * 0xRRGGBB values, and a default Renderer leaves white wherever nothing is drawn.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/render/Renderer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

#include "support/PixelPicture.h"
#include "support/TestArtwork.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

using namespace runtime;

namespace {

// A stage rendered into a picture of the given size.
class Picture : public PixelPicture {
public:
    // Creates a width by height surface and renders the stage onto it with a cairo context that
    // lives only for this call. It then flushes the surface, which cairo requires before the pixel
    // reads that follow can see everything drawn. The default argument is a fresh Renderer, whose
    // background is the white the other tests expect.
    Picture(const Stage& stage, int width, int height, const Renderer& renderer = Renderer())
        : PixelPicture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))
    {
        cairo_t* cr = cairo_create(surface());
        renderer.render(stage, cr, width, height);
        cairo_destroy(cr);
        cairo_surface_flush(surface());
    }

    // Pixels in the rectangle darker than mid grey.
    int darkPixels(int x0, int y0, int x1, int y1) const
    {
        // Sums the red, green and blue bytes of each pixel and counts it as dark below 3 × 128 =
        // 384; mid grey 0x808080 sums to 384 and is not dark, while 0x7F7F7F sums to 381 and is.
        return count(x0, y0, x1, y1, [](uint32_t p) { return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 128; });
    }
    // The leftmost column holding a dark pixel, or -1.
    int firstDarkColumn() const
    {
        // Scans whole columns from left to right, asking for one column at a time as the strip
        // from x to x + 1, so a picture with no dark pixel costs width × height pixel tests.
        for (int x = 0; x < width(); ++x)
            if (darkPixels(x, 0, x + 1, height()) > 0)
                return x;
        return -1;
    }
};

// Picks one byte of a 0xRRGGBB value: shift 16 is red, 8 is green and 0 is blue, so
// channel(0x336699, 8) is 0x66.
int channel(uint32_t rgb, int shift) { return (rgb >> shift) & 0xFF; }

}

TEST(Renderer, FillsShapesWithTheirColourOverTheBackground)
{
    Stage stage(100, 100);
    stage.addChild(rectShape(10, 10, 30, 30, 0xFF0000));
    // This shape's local 10 by 10 square, moved to (60, 50) and doubled across, covers x 60 to 80
    // and y 50 to 60, so (78, 55) is blue and (82, 55) shows the background.
    auto moved = rectShape(0, 0, 10, 10, 0x0000FF);
    moved->setX(60);
    moved->setY(50);
    moved->setScaleX(2);
    stage.addChild(moved);

    Renderer renderer;
    // An opaque green background, so background pixels can't be mistaken for the default white.
    renderer.setBackground({ 0x00FF00, 1 });
    Picture picture(stage, 100, 100, renderer);
    EXPECT_EQ(picture.at(20, 20), 0xFF0000u);
    EXPECT_EQ(picture.at(5, 5), 0x00FF00u);
    EXPECT_EQ(picture.at(78, 55), 0x0000FFu) << "scaleX doubles the width from x = 60";
    EXPECT_EQ(picture.at(82, 55), 0x00FF00u);
}

TEST(Renderer, LaterChildrenDrawOverEarlierOnesAndNestedTransformsCompose)
{
    Stage stage(100, 100);
    auto sprite = std::make_shared<Sprite>();
    // The sprite's 40 by 40 artwork at (10, 10) covers 10 to 50 on the stage, so (45, 45), past
    // the child's square, shows the sprite's colour again.
    sprite->setGraphics(rectGraphics(0, 0, 40, 40, solid(0x112233)));
    sprite->setX(10);
    sprite->setY(10);
    auto child = rectShape(0, 0, 10, 10, 0xABCDEF);
    child->setX(20);
    child->setY(20);
    sprite->addChild(child);
    stage.addChild(sprite);

    Picture picture(stage, 100, 100);
    EXPECT_EQ(picture.at(15, 15), 0x112233u) << "the sprite's own artwork";
    EXPECT_EQ(picture.at(35, 35), 0xABCDEFu) << "the child lies at 10 + 20 and above its parent's artwork";
    EXPECT_EQ(picture.at(45, 45), 0x112233u);
}

TEST(Renderer, HiddenObjectsAreNotDrawnAndAlphaBlendsTheWholeObject)
{
    Stage stage(100, 100);
    auto hidden = rectShape(0, 0, 50, 50, 0x000000);
    hidden->setVisible(false);
    stage.addChild(hidden);

    // Two overlapping black squares in a half-transparent sprite: the
    // overlap is as light as the rest, since alpha applies to the group.
    auto faded = std::make_shared<Sprite>();
    faded->addChild(rectShape(50, 50, 30, 30, 0x000000));
    faded->addChild(rectShape(60, 60, 30, 30, 0x000000));
    faded->setAlpha(0.5);
    stage.addChild(faded);

    Picture picture(stage, 100, 100);
    // The hidden black square would have covered this point, so it stays white.
    EXPECT_EQ(picture.at(25, 25), 0xFFFFFFu);
    uint32_t single = picture.at(55, 55);
    uint32_t overlap = picture.at(70, 70);
    // Half-transparent black over white gives about 255 / 2 ≈ 128 in each channel. Drawing each
    // square at half alpha on its own would darken the overlap at (70, 70) to about 64, which the
    // equality below rules out.
    EXPECT_NEAR(channel(single, 16), 128, 2);
    EXPECT_EQ(single, overlap);
}

TEST(Renderer, ScaleModesFitTheStageToTheSurface)
{
    // For a 200 by 100 stage on 400 by 400, EXACT_FIT scales x by 400 / 200 = 2 and y by 400 / 100
    // = 4. SHOW_ALL takes the smaller 2, leaving 400 by 200 and 200 spare rows, so centring gives
    // ty 100 and bottom alignment gives 200. NO_BORDER takes the larger 4, giving 800 by 400
    // centred at tx (400 − 800) / 2 = −200. NO_SCALE keeps 1, centred at (100, 150), and RIGHT
    // moves only tx, to 200. An empty align string centres both ways.
    struct Case {
        const char* mode;
        const char* align;
        double width, height;
        Matrix expected;
    };
    // A 200 by 100 stage on surfaces of other shapes.
    const Case cases[] = {
        { StageScaleMode::EXACT_FIT, StageAlign::TOP_LEFT, 400, 400, { 2, 0, 0, 4, 0, 0 } },
        { StageScaleMode::SHOW_ALL, "", 400, 400, { 2, 0, 0, 2, 0, 100 } },
        { StageScaleMode::SHOW_ALL, StageAlign::TOP_LEFT, 400, 400, { 2, 0, 0, 2, 0, 0 } },
        { StageScaleMode::SHOW_ALL, StageAlign::BOTTOM_RIGHT, 400, 400, { 2, 0, 0, 2, 0, 200 } },
        { StageScaleMode::NO_BORDER, "", 400, 400, { 4, 0, 0, 4, -200, 0 } },
        { StageScaleMode::NO_SCALE, StageAlign::TOP_LEFT, 400, 400, { 1, 0, 0, 1, 0, 0 } },
        { StageScaleMode::NO_SCALE, "", 400, 400, { 1, 0, 0, 1, 100, 150 } },
        { StageScaleMode::NO_SCALE, StageAlign::RIGHT, 400, 400, { 1, 0, 0, 1, 200, 150 } },
    };
    for (const auto& c : cases) {
        Stage stage(200, 100);
        stage.setScaleMode(c.mode);
        stage.setAlign(c.align);
        Matrix m = Renderer::stageTransform(stage, c.width, c.height);
        // Names the mode and alignment in any failure reported inside this pass of the loop.
        SCOPED_TRACE(std::string(c.mode) + " align '" + c.align + "'");
        EXPECT_DOUBLE_EQ(m.a, c.expected.a);
        EXPECT_DOUBLE_EQ(m.d, c.expected.d);
        EXPECT_DOUBLE_EQ(m.tx, c.expected.tx);
        EXPECT_DOUBLE_EQ(m.ty, c.expected.ty);
    }
}

TEST(Renderer, ExactFitStretchesTheStageOverTheWholePicture)
{
    // EXACT_FIT maps the 100 by 50 stage onto 300 by 300, scaling x by 3 and y by 6. The rectangle
    // from (50, 25) to (100, 50) therefore covers (150, 150) to (300, 300), with (299, 299) as its
    // last pixel and (140, 140) outside it.
    Stage stage(100, 50);
    stage.setScaleMode(StageScaleMode::EXACT_FIT);
    stage.setAlign(StageAlign::TOP_LEFT);
    stage.addChild(rectShape(50, 25, 50, 25, 0xFF00FF));
    Picture picture(stage, 300, 300);
    EXPECT_EQ(picture.at(160, 160), 0xFF00FFu);
    EXPECT_EQ(picture.at(299, 299), 0xFF00FFu);
    EXPECT_EQ(picture.at(140, 140), 0xFFFFFFu);
}

TEST(Renderer, GradientsRunFromTheirFirstStopToTheirLast)
{
    Paint linear;
    linear.kind = Paint::Kind::Linear;
    // The linear paint runs from (0, 0) to (100, 0), red to blue, so red falls and blue rises
    // across x; at x = 50, halfway along, red is near 128.
    linear.setGradient({ { { 0, { 0xFF0000, 1 } }, { 1, { 0x0000FF, 1 } } }, { 0, 0 }, { 100, 0 } });
    Paint radial;
    radial.kind = Paint::Kind::Radial;
    // For the radial paint the first point is the centre (50, 75) and 25 is the radius, with white
    // at the centre stop and black at the outer one; it fills the lower half of the stage.
    radial.setGradient({ { { 0, { 0xFFFFFF, 1 } }, { 1, { 0x000000, 1 } } }, { 50, 75 }, {}, 25 });

    Stage stage(100, 100);
    stage.addChild(std::make_shared<Shape>(rectGraphics(0, 0, 100, 50, linear)));
    stage.addChild(std::make_shared<Shape>(rectGraphics(0, 50, 100, 50, radial)));
    Picture picture(stage, 100, 100);

    EXPECT_GT(channel(picture.at(2, 25), 16), 240);
    EXPECT_LT(channel(picture.at(2, 25), 0), 15);
    EXPECT_GT(channel(picture.at(97, 25), 0), 240);
    EXPECT_NEAR(channel(picture.at(50, 25), 16), 128, 4);
    EXPECT_GT(channel(picture.at(50, 75), 8), 240) << "white at the centre";
    EXPECT_LT(channel(picture.at(50, 99), 8), 10) << "black beyond the radius";
}

TEST(Renderer, StrokesAreDrawnAlongThePath)
{
    auto g = std::make_shared<Graphics>();
    VectorPath line = polygon({ { 10, 50 }, { 90, 50 } }, Paint {});
    line.commands.pop_back(); // an open line
    line.stroke = solid(0x000000);
    // A width of 6 centred on y = 50 covers y 47 to 53, so (50, 52) is black and (50, 56) is
    // background.
    line.strokeWidth = 6;
    g->paths.push_back(line);
    g->bounds = { 10, 50, 80, 0 };
    Stage stage(100, 100);
    auto shape = std::make_shared<Shape>(g);
    stage.addChild(shape);
    Picture picture(stage, 100, 100);
    EXPECT_EQ(picture.at(50, 52), 0x000000u);
    EXPECT_EQ(picture.at(50, 56), 0xFFFFFFu);

    // With the shape flag the hit follows the stroked line, so a point 2 from the line hits and a
    // point 6 from it misses.
    EXPECT_TRUE(shape->hitTestPoint(50, 52, true));
    EXPECT_FALSE(shape->hitTestPoint(50, 56, true));
}

TEST(Renderer, TextIsDrawnInsideItsBoxByItsFormat)
{
    // Builds a 200 by 40 stage holding a 200 by 30 field of black size-20 text in the given
    // alignment and renders it at once; only the picture outlives the call.
    auto render = [](TextFormat::Align align, std::string text) {
        Stage stage(200, 40);
        auto field = std::make_shared<TextField>();
        TextFormat format;
        format.size = 20;
        format.color = { 0x000000, 1 };
        format.align = align;
        field->setFormat(format);
        field->setSize(200, 30);
        field->setText(std::move(text));
        stage.addChild(field);
        return std::make_unique<Picture>(stage, 200, 40);
    };
    auto left = render(TextFormat::Align::Left, "HELLO");
    auto centre = render(TextFormat::Align::Center, "HELLO");
    auto right = render(TextFormat::Align::Right, "HELLO");
    auto empty = render(TextFormat::Align::Left, "");

    EXPECT_GT(left->darkPixels(0, 0, 200, 40), 80) << "the glyphs are drawn";
    EXPECT_EQ(empty->darkPixels(0, 0, 200, 40), 0);
    // Rows 30 to 40 lie below the 30-high field.
    EXPECT_EQ(left->darkPixels(0, 30, 200, 40), 0) << "nothing below the box";
    // Left-aligned glyphs begin between columns 2 and 5. Centred text starts past column 60 of
    // 200, and right-aligned text starts more than 30 columns further right still.
    EXPECT_GE(left->firstDarkColumn(), 2);
    EXPECT_LT(left->firstDarkColumn(), 6);
    EXPECT_GT(centre->firstDarkColumn(), 60);
    EXPECT_GT(right->firstDarkColumn(), centre->firstDarkColumn() + 30);
}

TEST(Renderer, TextIsTheSameDejaVuPictureWhateverFontTheFormatNames)
{
    // Renders "Score 2000" in bold at size 16 in the named font on a 120 by 30 stage.
    auto render = [](std::string font) {
        Stage stage(120, 30);
        auto field = std::make_shared<TextField>();
        TextFormat format;
        format.font = std::move(font);
        format.size = 16;
        format.bold = true;
        field->setFormat(format);
        field->setSize(120, 30);
        field->setText("Score 2000");
        stage.addChild(field);
        return std::make_unique<Picture>(stage, 120, 30);
    };
    auto named = render("Arial");
    auto dejavu = render("DejaVu Sans");
    int differences = 0;
    // All 120 × 30 = 3600 pixels must match, so a format naming Arial draws exactly the picture
    // drawn for DejaVu Sans.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x)
            differences += named->at(x, y) != dejavu->at(x, y);
    EXPECT_EQ(differences, 0);
}

TEST(Renderer, ButtonsDrawTheirCurrentState)
{
    Stage stage(50, 50);
    auto button = std::make_shared<SimpleButton>();
    // The four states go in the order up, over, down and hit, as the colours read back show: green
    // before any change, red for Down and yellow for Over. The black fourth shape is not seen in
    // these pictures.
    button->setStates(rectShape(0, 0, 20, 20, 0x00FF00), rectShape(0, 0, 20, 20, 0xFFFF00),
        rectShape(0, 0, 20, 20, 0xFF0000), rectShape(0, 0, 20, 20, 0x000000));
    stage.addChild(button);

    // Each Picture renders when it is constructed, so building one after each setState captures
    // that state.
    EXPECT_EQ(Picture(stage, 50, 50).at(10, 10), 0x00FF00u);
    button->setState(SimpleButton::State::Down);
    EXPECT_EQ(Picture(stage, 50, 50).at(10, 10), 0xFF0000u);
    button->setState(SimpleButton::State::Over);
    EXPECT_EQ(Picture(stage, 50, 50).at(10, 10), 0xFFFF00u);
}

TEST(Renderer, BitmapsShowTheirPixels)
{
    auto def = std::make_shared<SymbolDefinition>();
    def->kind = SymbolDefinition::Kind::Bitmap;
    def->editBitmap().width = 2;
    def->editBitmap().height = 1;
    // Premultiplied ARGB: opaque blue, then transparent.
    def->editBitmap().pixels = std::make_shared<std::vector<uint32_t>>(std::vector<uint32_t> { 0xFF0000FF, 0x00000000 });
    auto bitmap = std::make_shared<Bitmap>(def);
    // Scaled 10 both ways, the 2 by 1 bitmap fills the 20 by 10 stage. Columns 0 to 10 show the
    // opaque blue pixel and columns 10 to 20 show the transparent one, through which the white
    // background appears.
    bitmap->setScaleX(10);
    bitmap->setScaleY(10);
    Stage stage(20, 10);
    stage.addChild(bitmap);
    Picture picture(stage, 20, 10);
    EXPECT_EQ(picture.at(3, 5), 0x0000FFu);
    EXPECT_EQ(picture.at(17, 5), 0xFFFFFFu);
}

TEST(Renderer, WritesThePictureAsPngAndNamesTheFileWhenItCannot)
{
    Stage stage(100, 100);
    stage.setScaleMode(StageScaleMode::EXACT_FIT);
    stage.addChild(rectShape(0, 0, 50, 100, 0x336699));
    // The process id in the file name keeps concurrent runs from sharing one file.
    auto path = std::filesystem::temp_directory_path() / ("renderer-test-" + std::to_string(::getpid()) + ".png");
    Renderer renderer;
    // EXACT_FIT scales the 100 by 100 stage to 40 by 20, which is 0.4 across and 0.2 down. The
    // 50-wide rectangle therefore covers x 0 to 20, so (5, 10) carries its colour and (35, 10)
    // shows the background.
    auto written = renderer.writePng(stage, path.string(), 40, 20);
    // The result converts to true on success and otherwise carries a message, which is printed on
    // failure.
    ASSERT_TRUE(written) << written.message();
    PixelPicture png(path);
    // The file is read back and then removed before the checks, so it is gone whichever checks
    // fail.
    std::filesystem::remove(path);
    EXPECT_EQ(png.width(), 40);
    EXPECT_EQ(png.at(5, 10), 0x336699u);
    EXPECT_EQ(png.at(35, 10), 0xFFFFFFu);

    auto failed = renderer.writePng(stage, "/nonexistent-dir/out.png", 40, 20);
    EXPECT_FALSE(failed);
    // On failure the message names the path that could not be written.
    EXPECT_NE(failed.message().find("/nonexistent-dir/out.png"), std::string::npos) << failed.message();
}

TEST(ShapeHitTest, TestsTheShapeNotItsBox)
{
    // A right triangle filling the lower-left half of a 100 by 100 box,
    // moved and scaled on the stage.
    auto g = std::make_shared<Graphics>();
    g->paths.push_back(polygon({ { 0, 0 }, { 0, 100 }, { 100, 100 } }, solid(0xFF0000)));
    g->bounds = { 0, 0, 100, 100 };
    auto shape = std::make_shared<Shape>(g);
    // The stage x of a local point is 50 + 2 × local x. (60, 90) is local (5, 90), on the
    // triangle's side where y ≥ x. (230, 10) is local (90, 10), inside the box but outside the
    // triangle. (40, 90) is local −5, left of the box.
    shape->setX(50);
    shape->setScaleX(2);
    Stage stage(400, 200);
    stage.addChild(shape);

    EXPECT_TRUE(shape->hitTestPoint(60, 90, true));
    EXPECT_FALSE(shape->hitTestPoint(230, 10, true)) << "inside the box, outside the triangle";
    EXPECT_TRUE(shape->hitTestPoint(230, 10, false)) << "the box alone";
    EXPECT_FALSE(shape->hitTestPoint(40, 90, true));

    // With scaleX 0 the triangle has no width on the stage, so even (50, 90), on the line it is
    // squashed to, must miss.
    shape->setScaleX(0);
    EXPECT_FALSE(shape->hitTestPoint(50, 90, true)) << "a shape squashed to nothing";
}

TEST(ShapeHitTest, SpritesHitOnTheirOwnArtworkOrAnyVisibleChild)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->setGraphics(rectGraphics(0, 0, 10, 10, solid(0)));
    auto child = rectShape(50, 50, 10, 10, 0);
    sprite->addChild(child);
    // With the sprite at x 100, its own square covers 100 to 110 by 0 to 10 and the child covers
    // 150 to 160 by 50 to 60. (130, 30) lies in neither but inside their joint box, so only the
    // box test hits.
    sprite->setX(100);
    Stage stage(400, 200);
    stage.addChild(sprite);

    EXPECT_TRUE(sprite->hitTestPoint(105, 5, true));
    EXPECT_TRUE(sprite->hitTestPoint(155, 55, true));
    EXPECT_FALSE(sprite->hitTestPoint(130, 30, true)) << "between the two";
    EXPECT_TRUE(sprite->hitTestPoint(130, 30, false));
    // A hidden child no longer counts in the shape test.
    child->setVisible(false);
    EXPECT_FALSE(sprite->hitTestPoint(155, 55, true));
}

TEST(ShapeHitTest, ButtonsHitByTheirHitStatesArtwork)
{
    // The hit state is the lower-left triangle of a 100 by 100 box; the
    // button sits at x 50 scaled twice across.
    auto g = std::make_shared<Graphics>();
    g->paths.push_back(polygon({ { 0, 0 }, { 0, 100 }, { 100, 100 } }, solid(0x00FF00)));
    g->bounds = { 0, 0, 100, 100 };
    auto button = std::make_shared<SimpleButton>();
    // The up state is a full 100 by 100 square, over and down are null, and the hit state is the
    // triangle. The coordinates match the triangle shape test above, so a miss at (230, 10) shows
    // that the hit test used the triangle and not the up state's square.
    button->setStates(rectShape(0, 0, 100, 100, 0), nullptr, nullptr, std::make_shared<Shape>(g));
    button->setX(50);
    button->setScaleX(2);
    Stage stage(400, 200);
    stage.addChild(button);

    EXPECT_TRUE(button->hitTestPoint(60, 90, true));
    EXPECT_FALSE(button->hitTestPoint(230, 10, true)) << "inside the hit box, outside the triangle";
    EXPECT_TRUE(button->hitTestPoint(230, 10, false)) << "the box alone";
}

namespace {

// An overlay that paints a 10 by 10 points square at (5, 5) points and
// records the screen it was given.
class SquareOverlay : public Overlay {
public:
    // Returned by showsStage; the test clears it to ask for the overlay alone.
    bool stageShown = true;
    // Filled in by draw with the last screen size and scale it was handed, for the test to read
    // back.
    double width = 0, height = 0, pixelsPerPoint = 0;

    bool showsStage() const override { return stageShown; }
    void draw(cairo_t* cr, double w, double h, double scale) override
    {
        width = w;
        height = h;
        pixelsPerPoint = scale;
        cairo_set_source_rgb(cr, 0, 0, 1);
        // Points 5 to 15 become pixels 10 to 30 at two pixels a point, which is why (29, 29) is
        // blue and (31, 31) is not.
        cairo_rectangle(cr, 5, 5, 10, 10);
        cairo_fill(cr);
    }
};

}

TEST(Renderer, TheOverlayDrawsInScreenPointsOverTheStageOrInsteadOfIt)
{
    Stage stage(40, 40);
    stage.addChild(rectShape(0, 0, 40, 40, 0xFF0000));
    Renderer renderer;
    // The screen size is given in points; on an 80 by 80 surface it yields the scale of 2 that the
    // overlay receives.
    renderer.setScreenSize(40, 40);
    auto overlay = std::make_shared<SquareOverlay>();
    renderer.setOverlay(overlay);

    // The screen's 40 by 40 points on 80 by 80 pixels: two pixels a point.
    Picture over(stage, 80, 80, renderer);
    EXPECT_EQ(overlay->width, 40);
    EXPECT_EQ(overlay->height, 40);
    EXPECT_EQ(overlay->pixelsPerPoint, 2);
    EXPECT_EQ(over.at(20, 20), 0x0000FFu) << "the overlay's square, at points 5 to 15";
    EXPECT_EQ(over.at(29, 29), 0x0000FFu);
    EXPECT_EQ(over.at(31, 31), 0xFF0000u) << "the stage beside it";

    // With showsStage false the stage is not drawn, so away from the square only the white
    // background remains.
    overlay->stageShown = false;
    Picture instead(stage, 80, 80, renderer);
    EXPECT_EQ(instead.at(20, 20), 0x0000FFu);
    EXPECT_EQ(instead.at(60, 60), 0xFFFFFFu) << "only the background under the overlay";
}
