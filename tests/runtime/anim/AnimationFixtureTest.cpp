/*
 * Loads the animation fixture file in SetUp before every test and checks that the loaded model
 * holds what the file describes. The checks cover stage settings, the document clip's labels,
 * scenes, placements and frame sounds, class bindings, shape paints and bounds, and text, button,
 * bitmap and sound symbols. The symbol helper looks symbols up by id and records a failure for an
 * id that isn't found. expectRect compares bounds within a small tolerance.
 */
#include "runtime/anim/AnimationLoader.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace runtime;
using namespace runtime::anim;

namespace {

// The path is built from TRANDLE_TEST_DIR, so it doesn't depend on the directory the tests run
// from.
const std::filesystem::path kFixture = std::filesystem::path(TRANDLE_TEST_DIR) / "runtime/anim/fixture/fixture.anim.json";

class AnimationFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadResult result = AnimationLoader::load(kFixture);
        // A fatal failure in SetUp stops the test body from running, so no test reads a file that
        // failed to load.
        ASSERT_TRUE(result.ok()) << result.message();
        file = result.value();
    }
    // Returns a reference to a shared, default-built definition when the id is absent, so the test
    // can go on reading fields after the EXPECT has recorded the miss.
    const SymbolDefinition& symbol(std::string_view id)
    {
        auto s = file.symbol(id);
        EXPECT_TRUE(s) << id;
        static const SymbolDefinition none;
        return s ? *s : none;
    }
    AnimationFile file;
};

// Bounds come from floating-point work such as curve extents, so each edge is compared within 1e-6
// instead of exactly.
void expectRect(const Rect& r, double x, double y, double w, double h)
{
    EXPECT_NEAR(r.x, x, 1e-6);
    EXPECT_NEAR(r.y, y, 1e-6);
    EXPECT_NEAR(r.width, w, 1e-6);
    EXPECT_NEAR(r.height, h, 1e-6);
}

}

TEST_F(AnimationFixture, StageAndDocumentComeFromTheFile)
{
    EXPECT_EQ(file.stageWidth, 160);
    EXPECT_EQ(file.stageHeight, 120);
    EXPECT_EQ(file.frameRate, 10);
    EXPECT_EQ(file.background.rgb, 0xffffffu);
    ASSERT_TRUE(file.document());
    EXPECT_EQ(file.document()->id, "main");
    // Counts every symbol in the file, the document included.
    EXPECT_EQ(file.symbols.size(), 16u);
}

TEST_F(AnimationFixture, DocumentTimelineHasLabelsScenesPlacementsAndSounds)
{
    const auto& main = symbol("main");
    EXPECT_EQ(main.kind, SymbolDefinition::Kind::MovieClip);
    EXPECT_EQ(main.clip().frameCount, 6);
    // The expected map uses the same std::less<> comparator as the clip's labels, because
    // EXPECT_EQ needs both sides to have the same map type.
    EXPECT_EQ(main.clip().labels, (std::map<std::string, int, std::less<>> { { "start", 1 }, { "play", 3 }, { "finish", 6 } }));

    // The two scenes run from frame 1 for 2 frames and from frame 3 for 4 frames, which covers
    // frames 1 to 6 of the 6-frame clip.
    ASSERT_EQ(main.clip().scenes.size(), 2u);
    EXPECT_EQ(main.clip().scenes[0].name, "Intro");
    EXPECT_EQ(main.clip().scenes[0].firstFrame, 1);
    EXPECT_EQ(main.clip().scenes[0].frameCount, 2);
    EXPECT_EQ(main.clip().scenes[1].name, "Scene 1");
    EXPECT_EQ(main.clip().scenes[1].firstFrame, 3);
    EXPECT_EQ(main.clip().scenes[1].frameCount, 4);

    // Layers are listed back to front; each placement gets the next depth.
    ASSERT_EQ(main.clip().placements.size(), 8u);
    // Depth equals the index, 0 to 7, in the order the placements are listed.
    for (size_t i = 0; i < main.clip().placements.size(); ++i)
        EXPECT_EQ(main.clip().placements[i].depth, static_cast<int>(i));

    const Placement& outline = main.clip().placements[2];
    EXPECT_EQ(outline.symbol, "outline");
    EXPECT_EQ(outline.firstFrame, 3);
    EXPECT_EQ(outline.lastFrame, 6);

    const Placement& mover = main.clip().placements[3];
    EXPECT_EQ(mover.instanceName, "mover");
    EXPECT_EQ(mover.firstFrame, 1);
    EXPECT_EQ(mover.lastFrame, 5);
    // The first key starts a motion that moves tx from 10 to 90 by the key on frame 5; the last
    // key has no later key, so it carries no motion.
    ASSERT_EQ(mover.keys.size(), 2u);
    EXPECT_TRUE(mover.keys[0].motion);
    EXPECT_EQ(mover.keys[0].matrix.tx, 10);
    EXPECT_EQ(mover.keys[1].frame, 5);
    EXPECT_EQ(mover.keys[1].matrix.tx, 90);
    EXPECT_FALSE(mover.keys[1].motion);

    // A placement without "frames" spans the whole clip.
    EXPECT_EQ(main.clip().placements[0].firstFrame, 1);
    EXPECT_EQ(main.clip().placements[0].lastFrame, 6);
    EXPECT_EQ(main.clip().placements[6].keys[0].matrix.a, 2);
    EXPECT_EQ(main.clip().placements[7].keys[0].matrix.tx, 140);
    EXPECT_EQ(main.clip().placements[7].keys[0].matrix.ty, 100);

    ASSERT_EQ(main.clip().frameSounds.size(), 1u);
    // frameSounds is keyed by frame number; the single entry plays "beep" on frame 3.
    EXPECT_EQ(main.clip().frameSounds.begin()->first, 3);
    EXPECT_EQ(main.clip().frameSounds.begin()->second, "beep");
}

TEST_F(AnimationFixture, ClassesAreBoundByLinkageAndQualifiedNames)
{
    EXPECT_EQ(symbol("main").className, "") << "the document is a plain timeline";
    // A symbol's class can be a qualified name with a package part, as here, or a plain name, as
    // for "ghost".
    EXPECT_EQ(symbol("spinner").className, "fixture_fla.spinner_1");
    EXPECT_EQ(symbol("ghost").className, "dot");
    EXPECT_EQ(symbol("redSquare").className, "");
    ASSERT_TRUE(file.symbolForClass("fixture_fla.spinner_1"));
    EXPECT_EQ(file.symbolForClass("fixture_fla.spinner_1")->id, "spinner");
    // Class lookup also finds sound symbols, so sound classes share the same table.
    EXPECT_EQ(file.symbolForClass("beep_sound")->id, "beep");
    EXPECT_FALSE(file.symbolForClass("nothing"));
}

TEST_F(AnimationFixture, ShapesCarryPaintsAndBoundsWithStrokes)
{
    const auto& red = symbol("redSquare");
    ASSERT_TRUE(red.graphics());
    ASSERT_EQ(red.graphics()->paths.size(), 1u);
    EXPECT_EQ(red.graphics()->paths[0].fill.kind, Paint::Kind::Solid);
    EXPECT_EQ(red.graphics()->paths[0].fill.color.rgb, 0xff0000u);
    EXPECT_EQ(red.graphics()->paths[0].stroke.kind, Paint::Kind::None);
    EXPECT_EQ(red.graphics()->paths[0].commands.size(), 5u);
    expectRect(red.graphics()->bounds, 0, 0, 40, 40);

    const auto& gradients = *symbol("gradients").graphics();
    ASSERT_EQ(gradients.paths.size(), 2u);
    const Paint& linear = gradients.paths[0].fill;
    EXPECT_EQ(linear.kind, Paint::Kind::Linear);
    EXPECT_EQ(linear.gradient().to.x, 40);
    ASSERT_EQ(linear.gradient().stops.size(), 2u);
    EXPECT_EQ(linear.gradient().stops[0].color.rgb, 0x0000ffu);
    EXPECT_EQ(linear.gradient().stops[1].offset, 1);
    const Paint& radial = gradients.paths[1].fill;
    EXPECT_EQ(radial.kind, Paint::Kind::Radial);
    EXPECT_EQ(radial.gradient().from.y, 34);
    EXPECT_EQ(radial.gradient().radius, 20);
    EXPECT_EQ(radial.gradient().stops[1].color.alpha, 0.5);
    expectRect(gradients.bounds, 0, 0, 40, 44);

    // A 4 px stroke reaches 2 px beyond its path on every side.
    const auto& outline = *symbol("outline").graphics();
    EXPECT_EQ(outline.paths[0].stroke.kind, Paint::Kind::Solid);
    EXPECT_EQ(outline.paths[0].strokeWidth, 4);
    EXPECT_EQ(outline.paths[0].fill.kind, Paint::Kind::None);
    expectRect(outline.bounds, 0, 0, 40, 40);

    // A circle written with arcs is measured by the curve, not its controls.
    expectRect(symbol("purpleDot").graphics()->bounds, -8, -8, 16, 16);
}

TEST_F(AnimationFixture, TextButtonBitmapAndSoundAreReadInFull)
{
    const auto& caption = symbol("caption");
    EXPECT_EQ(caption.kind, SymbolDefinition::Kind::Text);
    EXPECT_EQ(caption.text().initialText, "Hello");
    EXPECT_EQ(caption.text().textFormat.font, "DejaVu Sans");
    EXPECT_EQ(caption.text().textFormat.size, 12);
    EXPECT_EQ(caption.text().textFormat.align, TextFormat::Align::Left);
    expectRect(caption.text().textBox, 0, 0, 60, 16);

    const auto& button = symbol("okButton");
    EXPECT_EQ(button.kind, SymbolDefinition::Kind::Button);
    ASSERT_EQ(button.button().upState.size(), 1u);
    ASSERT_EQ(button.button().overState.size(), 1u);
    ASSERT_EQ(button.button().downState.size(), 1u);
    ASSERT_EQ(button.button().hitState.size(), 1u);
    EXPECT_EQ(button.button().upState[0].symbol, "buttonUp");
    EXPECT_EQ(button.button().hitState[0].symbol, "buttonHit");
    EXPECT_EQ(button.button().hitState[0].keys.size(), 1u);

    const auto& checker = symbol("checker");
    EXPECT_EQ(checker.bitmap().width, 4);
    EXPECT_EQ(checker.bitmap().height, 4);
    ASSERT_TRUE(checker.bitmap().pixels);
    ASSERT_EQ(checker.bitmap().pixels->size(), 16u);
    const auto& px = *checker.bitmap().pixels;
    // Pixels are stored row by row, 4 per row, so index = row * 4 + column: 3 is row 0 column 3
    // and 12 is row 3 column 0.
    EXPECT_EQ(px[0], 0xffff0000u);       // red, top left
    EXPECT_EQ(px[3], 0xff00ff00u);       // green, top right
    EXPECT_EQ(px[12], 0xff0000ffu);      // blue, bottom left
    // px[15] is row 3 column 3; the top byte is alpha, and the low byte is 0x80 rather than 0xff
    // because the colour is multiplied by alpha.
    EXPECT_EQ(px[15] >> 24, 0x80u);      // half-transparent white,
    EXPECT_EQ(px[15] & 0xffu, 0x80u);    // premultiplied

    const auto& beep = symbol("beep");
    EXPECT_EQ(beep.kind, SymbolDefinition::Kind::Sound);
    std::filesystem::path sound(beep.soundPath());
    // The sound path comes back resolved to an absolute path, and the file it names exists on
    // disk.
    EXPECT_TRUE(sound.is_absolute());
    EXPECT_EQ(sound.filename(), "beep.wav");
    EXPECT_TRUE(std::filesystem::is_regular_file(sound));
}
