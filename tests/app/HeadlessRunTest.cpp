/*
 * Runs animation files headless on the virtual clock through GameSession and checks the results.
 * The first test steps the fixture sixty frames, hides one named child, writes the stage to a PNG
 * and reads pixels back through Screenshot, which maps stage coordinates onto the 960 by 640
 * picture. The second checks that a missing file and a truncated file each give a one-line error
 * naming the path. The third checks that the start-up advertisement's controller is the modal one
 * after two frames.
 */
#include "app/GameSession.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/player/HeadlessDriver.h"

#include "support/AdSettingsForTests.h"
#include "support/PixelPicture.h"

#include "ios/UIApplication.h"
#include "ios/ads/ADKFullScreenAdViewController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace app;

namespace {

// TRANDLE_SOURCE_DIR is joined to the literal at compile time, so the path is absolute and does
// not depend on the working directory.
const std::string fixture = TRANDLE_SOURCE_DIR "/tests/runtime/anim/fixture/fixture.anim.json";

std::filesystem::path tempFile(const std::string& name)
{
    // The process id prefix keeps test processes running at the same time from writing the same
    // temporary file.
    return std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name);
}

// A PNG read back, addressed in the fixture's stage coordinates. The
// fixture's 160 by 120 stage shows all of itself, centred, on the phone's
// 960 by 640 pixels: 16/3 pixels a point, 160/3 pixels of border on the left
// and right.
class Screenshot : public PixelPicture {
public:
    explicit Screenshot(const std::filesystem::path& path) : PixelPicture(path) { }

    // Stage (30, 30) gives x = 53.33 + 160 = 213.33 and y = 160, and the casts truncate these to
    // pixel (213, 160).
    uint32_t atStage(double x, double y) const { return at(static_cast<int>(160.0 / 3 + x * 16 / 3), static_cast<int>(y * 16 / 3)); }
    int darkPixelsInStageBox(double x0, double y0, double x1, double y1) const
    {
        // A pixel counts as dark when its blue and green bytes are both under 100, whatever its
        // red byte is. The box (10, 100)–(70, 116) maps to pixels (106, 533)–(426, 618).
        return count(static_cast<int>(160.0 / 3 + x0 * 16 / 3), static_cast<int>(y0 * 16 / 3),
            static_cast<int>(160.0 / 3 + x1 * 16 / 3), static_cast<int>(y1 * 16 / 3),
            [](uint32_t p) { return (p & 0xFF) < 100 && ((p >> 8) & 0xFF) < 100; });
    }
};

}

TEST(HeadlessRun, RunsTheFixtureAndWritesItsLastFrameAsAPicture)
{
    Options options;
    options.mode = Options::Mode::Headless;
    options.anim = fixture;
    auto started = GameSession::start(options, runtime::Clock::Mode::Virtual);
    ASSERT_TRUE(started) << started.message();
    auto& session = started.value();
    // Both loader figures must equal the file's size on disk.
    auto fileSize = static_cast<uint32_t>(std::filesystem::file_size(fixture));
    EXPECT_EQ(session->player().loaderInfo()->bytesLoaded(), fileSize) << "the whole file is loaded before the document starts";
    EXPECT_EQ(session->player().loaderInfo()->bytesTotal(), fileSize);

    // On the virtual clock each step is one frame, however long it takes on the wall clock.
    runtime::HeadlessDriver(session->player()).step(60);
    EXPECT_EQ(session->player().frameCount(), 60u);

    auto document = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(session->player().document());
    ASSERT_TRUE(document);
    auto ghost = document->getChildByName("ghost");
    ASSERT_TRUE(ghost);
    // The ghost is hidden after the last step and before the render, so only the written picture
    // can show whether a hidden child is skipped.
    ghost->setVisible(false);

    auto path = tempFile("headless.png");
    // The 960 by 640 size is what Screenshot's mapping assumes.
    auto written = session->renderer().writePng(*session->player().stage(), path.string(), 960, 640);
    ASSERT_TRUE(written) << written.message();
    Screenshot shot(path);
    // The file is removed before any assertion can end the test, so a failure leaves no file
    // behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.width(), 960);
    EXPECT_EQ(shot.height(), 640);

    EXPECT_EQ(shot.atStage(30, 30), 0xFF0000u) << "the red square";
    EXPECT_EQ(shot.atStage(125, 70), 0x00C000u) << "the button in its up state";
    EXPECT_EQ(shot.atStage(113, 30), 0x0000FFu) << "the outline's stroke";
    EXPECT_EQ(shot.atStage(130, 30), 0xFFFFFFu) << "inside the outline";
    EXPECT_EQ(shot.atStage(140, 100), 0xFFFFFFu) << "the hidden ghost is not drawn";
    EXPECT_GT(shot.darkPixelsInStageBox(10, 100, 70, 116), 200) << "the caption's text";
    // Pixel x 10 lies inside the left border, which is about 53 pixels wide.
    EXPECT_EQ(shot.at(10, 320), 0xFFFFFFu) << "the border beside the stage";
}

TEST(HeadlessRun, AMissingOrBrokenAnimationFileIsOneClearError)
{
    Options options;
    // This file is never created, so start must fail on it.
    options.anim = tempFile("missing.anim.json").string();
    std::string error = GameSession::start(options, runtime::Clock::Mode::Virtual).message();
    EXPECT_NE(error.find(options.anim), std::string::npos) << error;
    EXPECT_NE(error.find("--anim"), std::string::npos) << error;

    auto broken = tempFile("broken.anim.json");
    // The JSON is cut off after the first key, so it cannot be parsed.
    std::ofstream(broken) << "{ \"stage\": ";
    options.anim = broken.string();
    error = GameSession::start(options, runtime::Clock::Mode::Virtual).message();
    // Only the message is needed from here on, so the file goes before the checks.
    std::filesystem::remove(broken);
    EXPECT_NE(error.find(broken.string()), std::string::npos) << error;
    // The error must fit on one line.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST(HeadlessRun, TheStartUpAdvertisementIsUpByTheSecondFrameEveryTime)
{
    // The shipped settings, in which the full-screen advertisement loads:
    // its load takes no game time, whatever it takes on the wall clock.
    ad_settings_for_tests::useShippedDefaults();
    Options options;
    options.mode = Options::Mode::Headless;
    options.anim = TRANDLE_SOURCE_DIR "/tests/game/fixture/game.anim.json";
    auto started = GameSession::start(options, runtime::Clock::Mode::Virtual);
    ASSERT_TRUE(started) << started.message();
    // Two frames are the bound the test name promises.
    started.value()->stepHeadless(2);
    EXPECT_TRUE(std::dynamic_pointer_cast<ios::ADKFullScreenAdViewController>(
        ios::UIApplication::sharedApplication()->gameViewController()->modalViewController()));
    // The session ends before the advertisement settings are cleared, so later tests start without
    // the shipped defaults.
    started.value().reset();
    ios::ADKSettings::setCurrent(std::nullopt);
}
