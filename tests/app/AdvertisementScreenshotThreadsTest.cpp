// Headless screenshots of the game with its advertisements: the banner at
// top centre over the stage, and the full-screen advertisement with its
// close button. The full-screen load runs on a worker, so the suite runs
// again under ThreadSanitizer. With TRANDLE_TEST_PICTURES naming a folder,
// the pictures are kept there.

#include "app/GameSession.h"
#include "ios/Workers.h"
#include "runtime/player/HeadlessDriver.h"

#include "support/AdSettingsForTests.h"
#include "support/PixelPicture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class AdvertisementScreenshotThreadsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
    }
    void TearDown() override
    {
        session.reset();
        ios::ADKSettings::setCurrent(std::nullopt);
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
    }

    // The game on its own animation file on a phone, past its first frames.
    // Callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void startGame()
    {
        app::Options options;
        options.mode = app::Options::Mode::Headless;
        options.anim = TRANDLE_SOURCE_DIR "/assets/trandle.anim.json";
        options.seed = 7;
        auto started = app::GameSession::start(options, runtime::Clock::Mode::Virtual);
        ASSERT_TRUE(started) << started.message();
        session = std::move(started.value());
        runtime::HeadlessDriver(session->player()).step(5);
    }

    std::filesystem::path screenshot(const std::string& name)
    {
        std::filesystem::path folder = home.path();
        if (const char* keep = std::getenv("TRANDLE_TEST_PICTURES"))
            folder = keep;
        std::filesystem::path file = folder / name;
        auto written = session->renderer().writePng(*session->player().stage(), file.string(), 960, 640);
        EXPECT_TRUE(written) << written.message();
        return file;
    }

    static bool yellowish(uint32_t p) { return ((p >> 16) & 0xFF) > 180 && ((p >> 8) & 0xFF) > 150 && (p & 0xFF) < 110; }
    static bool dark(uint32_t p) { return ((p >> 16) & 0xFF) < 110 && ((p >> 8) & 0xFF) < 110 && (p & 0xFF) < 110; }
    static bool white(uint32_t p) { return (p & 0xFFFFFF) > 0xE0E0E0 && ((p >> 8) & 0xFF) > 0xE0 && (p & 0xFF) > 0xE0; }

    TempFolder home;
    std::unique_ptr<app::GameSession> session;
};

}

TEST_F(AdvertisementScreenshotThreadsTest, TheBannerLiesAtTopCentreOverTheStage)
{
    ad_settings_for_tests::useFullScreenFailing();
    ASSERT_NO_FATAL_FAILURE(startGame());
    PixelPicture picture(screenshot("banner-top-centre.png"));
    // The banner spans points 80 to 400 of the top 50, two pixels a point;
    // its "Ad" mark sits in its top left corner.
    EXPECT_TRUE(yellowish(picture.at(166, 12))) << std::hex << picture.at(166, 12);
    EXPECT_FALSE(yellowish(picture.at(166 + 640, 12))) << "not at top right any more";
}

TEST_F(AdvertisementScreenshotThreadsTest, TheFullScreenAdCoversTheGameWithItsCloseButton)
{
    ad_settings_for_tests::useShippedDefaults();
    ASSERT_NO_FATAL_FAILURE(startGame());
    // The load has finished; the next frame delivers it.
    ios::Workers::joinAll();
    runtime::HeadlessDriver(session->player()).step(1);
    PixelPicture picture(screenshot("full-screen-ad.png"));
    // The close button: a dark disc 32 points wide, 8 points from the top
    // right corner, with a white cross.
    EXPECT_TRUE(dark(picture.at(2 * (480 - 8 - 16) - 24, 2 * (8 + 16)))) << std::hex << picture.at(888, 48);
    EXPECT_TRUE(white(picture.at(2 * (480 - 8 - 16), 2 * (8 + 16)))) << std::hex << picture.at(912, 48);
    // The advertisement's own "Ad" mark at the top left.
    EXPECT_TRUE(yellowish(picture.at(20, 20))) << std::hex << picture.at(20, 20);
}
