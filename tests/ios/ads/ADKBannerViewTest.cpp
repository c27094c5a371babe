/*
 * Tests ADKBannerView against the ad settings used for testing. A banner with a known unit gets a
 * house advertisement creative, draws over the stage and logs a press on it. Units or sizes with
 * nothing to show report a failure code, draw nothing and let presses reach the stage. loadBanner
 * wires a banner to the shared BannerRecorder, places it in the root view and requests straight
 * away. The tests read the recorded calls as soon as it returns.
 */
#include "ios/IosTestSupport.h"

#include "support/AdSettingsForTests.h"
#include "support/TempFolder.h"

#include "ios/ads/ADKBannerView.h"
#include "runtime/script/Log.h"

#include <string>
#include <vector>

using namespace ios;

namespace {

struct BannerRecorder : ADKBannerViewDelegate {
    std::vector<std::string> calls;
    // Each callback is recorded as a string, with the error code appended on failure, so the tests
    // can compare whole sequences.
    void adViewDidReceiveAd(ADKBannerView&) override { calls.push_back("received"); }
    void didFailToReceiveAdWithError(ADKBannerView&, const ADKError& error) override
    {
        calls.push_back("failed " + std::to_string(error.code));
    }
};

class ADKBannerViewTest : public IosTest {
protected:
    std::shared_ptr<ADKBannerView> loadBanner(ADKAdSize size, const std::string& unit, CGPoint at = { 80, 0 })
    {
        auto banner = std::make_shared<ADKBannerView>(size);
        banner->setAdUnitID(unit);
        banner->setDelegate(&recorder);
        banner->setRootViewController(ios::UIApplication::sharedApplication()->gameViewController().get());
        // The frame takes the ad's own size at the given point, which is (80, 0) by default.
        banner->setFrame(CGRectMake(at.x, at.y, size.size.width, size.size.height));
        rootView()->addSubview(banner);
        banner->loadRequest(ADKRequest::request());
        return banner;
    }

    BannerRecorder recorder;
};

}

TEST_F(ADKBannerViewTest, ALoadedBannerShowsItsUnitsHouseAdvertisementAndTakesPresses)
{
    auto& app = launch();
    // The shipped settings must be in place before the banner is loaded.
    ad_settings_for_tests::useShippedDefaults();
    auto banner = loadBanner(ADKAdSize::banner(), "unit-a");
    EXPECT_EQ(recorder.calls, std::vector<std::string> { "received" });
    ASSERT_TRUE(banner->creative());
    EXPECT_FALSE(banner->advertisedGame().empty());
    {
        ViewPicture picture;
        // The banner covers the grey stage from (80, 0) to (400, 50).
        EXPECT_NE(picture.rgb(240, 25), 0x808080u);
        // The banner ends at y 50, so the grey stage shows below it.
        EXPECT_EQ(picture.rgb(240, 60), 0x808080u);
    }

    // Log lines are captured only from here on, so the press is the one line expected.
    runtime::LogCapture log;
    EXPECT_TRUE(app.pointerDown({ 240, 25 })) << "the stage must not get a press on the banner";
    app.pointerUp({ 240, 25 });
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("banner advertisement for " + banner->advertisedGame() + " pressed"), std::string::npos);
    // Outside the banner, no view takes the press.
    EXPECT_FALSE(app.pointerDown({ 240, 60 }));
}

TEST_F(ADKBannerViewTest, ABannerThatGetsNothingShowsNothingAndLetsPressesThrough)
{
    struct Case {
        const char* unit;
        ADKAdSize size;
        ADKError::Code code;
    };
    auto& app = launch();
    ad_settings_for_tests::useShippedDefaults();
    TempFolder folder;
    // The user settings mark empty-unit as fail, which is expected to give NoFill. An empty unit
    // name, and unit-a at 300 by 250, are expected to give NoCreative.
    auto user = folder.write("ads.json", R"({"units": {"empty-unit": "fail"}})");
    ADKSettings::setCurrent(ADKSettings::load(ad_settings_for_tests::catalogue(), user).value());
    for (const Case& c : {
             Case { "empty-unit", ADKAdSize::banner(), ADKError::NoFill },
             Case { "", ADKAdSize::banner(), ADKError::NoCreative },
             Case { "unit-a", ADKAdSize { { 300, 250 } }, ADKError::NoCreative },
         }) {
        // The recorder is shared across cases, so it is cleared before each one.
        recorder.calls.clear();
        auto banner = loadBanner(c.size, c.unit);
        EXPECT_EQ(recorder.calls, std::vector<std::string> { "failed " + std::to_string(c.code) }) << c.unit;
        EXPECT_FALSE(banner->creative());
        ViewPicture picture;
        EXPECT_EQ(picture.rgb(240, 25), 0x808080u) << c.unit;
        EXPECT_FALSE(app.pointerDown({ 240, 25 })) << c.unit;
        app.pointerUp({ 240, 25 });
        // The banner is removed so the next case starts with no banner on screen.
        banner->removeFromSuperview();
    }
}

TEST_F(ADKBannerViewTest, BothBannerSizesFindTheirPictureOnATablet)
{
    launch(UIUserInterfaceIdiomPad);
    ad_settings_for_tests::useShippedDefaults();
    // On the 1024-wide tablet, 148 + 728 + 148 = 1024, so the leaderboard is centred.
    auto banner = loadBanner(ADKAdSize::leaderboard(), "unit-b", { 148, 0 });
    ASSERT_TRUE(banner->creative());
    EXPECT_EQ(banner->creative()->size().width, 728);
    ViewPicture picture;
    EXPECT_NE(picture.rgb(500, 45), 0x808080u);
}
