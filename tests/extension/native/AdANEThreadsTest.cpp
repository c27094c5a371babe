// The advertisement feature object over the advertising client. Full-screen
// advertisements load on workers, so the suites run again under
// ThreadSanitizer.
#include "ios/IosTestSupport.h"

#include "support/AdSettingsForTests.h"
#include "support/HeldLoadGate.h"

#include "extension/native/ANExtension.h"
#include "extension/native/Extensions/AdANE.h"
#include "extension/native/Extensions/GameConfig.h"
#include "ios/Analytics.h"
#include "ios/Workers.h"
#include "ios/ads/ADKFullScreenAdViewController.h"
#include "runtime/extension/ExtensionContext.h"
#include "runtime/player/MainThreadQueue.h"
#include "runtime/script/Log.h"

#include <fstream>
#include <string>

using namespace ios;
using native::AdANE;

namespace {

// Identifiers written into the test config, so assertions can tell the configured identifiers from
// online ones.
constexpr const char* bannerUnit = "a1b2c3d4e5f6a7b";
constexpr const char* fullScreenUnit = "a1f6e5d4c3b2a10";

native::GameConfigTable testConfig()
{
    // Starts from the compiled table and overrides only the analytics key and the two ad
    // identifiers.
    native::GameConfigTable config = native::compiledGameConfig();
    config.umengAppkey = "0123456789abcdef01234567";
    config.adwhirlAppkey = bannerUnit;
    config.admobFullScreenId = fullScreenUnit;
    return config;
}

// Waits for every load (their jobs never wait on the main thread), then
// runs the callbacks they posted, as the next frame would.
void settle()
{
    Workers::joinAll();
    runtime::MainThreadQueue::instance().drain();
}

class AdANEThreadsTest : public IosTest {
protected:
    // Every test starts with the shipped ad settings and testConfig; tests that need a variant
    // replace the config again.
    void SetUp() override
    {
        IosTest::SetUp();
        ad_settings_for_tests::useShippedDefaults();
        native::replaceGameConfigForTesting(testConfig());
    }
    // Releases the feature object while the base fixture's application still exists. It then
    // restores the compiled config, the default ad settings and no load gate, so the next test
    // starts from defaults.
    void TearDown() override
    {
        ad.reset();
        IosTest::TearDown();
        native::replaceGameConfigForTesting(std::nullopt);
        ADKSettings::setCurrent(std::nullopt);
        LoadGate::setCurrent(nullptr);
    }

    // The online parameters the analytics client hands out.
    void onlineParameters(const std::string& json)
    {
        // Writes the JSON where the analytics client looks for online parameters, starts the
        // client with the config's key, asks it to update, and settles so the values are in place
        // before AdANE::init.
        std::filesystem::create_directories(configFolder());
        std::ofstream(configFolder() / "online-parameters.json") << json;
        Analytics::startWithAppkey(native::getUmengAppkey(), 0, std::nullopt);
        Analytics::updateOnlineConfig();
        settle();
    }

    UIViewController* root() { return UIApplication::sharedApplication()->keyWindow()->rootViewController().get(); }
    CGPoint bannerOrigin() { return ad->banner()->frame().origin; }

    std::shared_ptr<AdANE> ad;
};

// A position code and the banner origin it must produce.
struct Placement {
    int code;
    double x;
    double y;
};

}

TEST_F(AdANEThreadsTest, BannersArePlacedByCodeInTheRootViewOnAPhoneAndATablet)
{
    struct Device {
        UIUserInterfaceIdiom idiom;
        CGSize rootFrame;
        CGSize banner;
        std::vector<Placement> table;
    };
    // Codes 1 to 5 have fixed origins, while 0 and an unused code (7 or 6) place the banner at
    // 0,0. In both tables code 2's x is twice code 1's (160 = 2 × 80, 296 = 2 × 148), and the
    // bottom codes share one y.
    for (const Device& device : {
             Device { UIUserInterfaceIdiomPhone, { 320, 480 }, { 320, 50 },
                      { { 1, 80, 0 }, { 2, 160, 0 }, { 3, 0, 270 }, { 4, 80, 270 }, { 5, 160, 270 }, { 0, 0, 0 }, { 7, 0, 0 } } },
             Device { UIUserInterfaceIdiomPad, { 768, 1024 }, { 728, 90 },
                      { { 1, 148, 0 }, { 2, 296, 0 }, { 3, 0, 678 }, { 4, 148, 678 }, { 5, 296, 678 }, { 0, 0, 0 }, { 6, 0, 0 } } },
         }) {
        launch(device.idiom);
        ASSERT_EQ(rootView()->frame().size.width, device.rootFrame.width);
        ASSERT_EQ(rootView()->frame().size.height, device.rootFrame.height);
        ad = AdANE::init();
        for (const Placement& p : device.table) {
            // Made anew at the code's place...
            ad->setPosition(p.code, 1);
            EXPECT_EQ(bannerOrigin().x, p.x) << "code " << p.code;
            EXPECT_EQ(bannerOrigin().y, p.y) << "code " << p.code;
            EXPECT_EQ(ad->banner()->frame().size.width, device.banner.width);
            EXPECT_EQ(ad->banner()->frame().size.height, device.banner.height);
            EXPECT_EQ(ad->banner()->superview(), rootView().get());
            // ...and moved there from another code.
            ad->setAdPosition(p.code == 3 ? 4 : 3);
            // The line above picked a different code first, because a request for the code already
            // in effect is ignored.
            ad->setAdPosition(p.code);
            EXPECT_EQ(bannerOrigin().x, p.x) << "code " << p.code;
            EXPECT_EQ(bannerOrigin().y, p.y) << "code " << p.code;
        }
        ad.reset();
        EXPECT_TRUE(rootView()->subviews().empty()) << "the banner goes with the feature object";
        // Each device gets its own launch, so this one ends before the next begins.
        UIApplication::terminate();
    }
}

TEST_F(AdANEThreadsTest, AMoveKeepsTheOpacityAndTheCodeInEffectChangesNothing)
{
    launch();
    ad = AdANE::init();
    EXPECT_FALSE(ad->banner());
    ad->setAdPosition(1);
    EXPECT_EQ(ad->positionCode(), 0) << "without a banner nothing moves";
    ad->setPosition(2, 0.8f);
    auto banner = ad->banner();
    EXPECT_FLOAT_EQ(banner->alpha(), 0.8f);
    // Something else moved the banner: a request for the code in effect
    // does not put it back.
    banner->setFrame(CGRectMake(1, 2, 320, 50));
    ad->setAdPosition(2);
    EXPECT_EQ(bannerOrigin().x, 1);
    ad->setAdPosition(1);
    EXPECT_EQ(ad->banner(), banner) << "moved, not made anew";
    // Code 1 on the phone puts x at 80, as in the placement table.
    EXPECT_EQ(bannerOrigin().x, 80);
    EXPECT_FLOAT_EQ(banner->alpha(), 0.8f);
    // A new banner replaces the old one in the root view.
    ad->setPosition(5, 0.5f);
    EXPECT_NE(ad->banner(), banner);
    EXPECT_FALSE(banner->superview());
    EXPECT_EQ(rootView()->subviews().back(), ad->banner());
}

TEST_F(AdANEThreadsTest, OnlineIdentifiersReplaceTheConfiguredOnesOnlyForAnExactYes)
{
    struct Case {
        const char* parameters;
        bool withAnalyticsKey;
        const char* banner;
        const char* fullScreen;
    };
    // Only the exact lowercase "yes" switches to online identifiers. Each online identifier
    // replaces its configured one only when present: a missing adId keeps bannerUnit, while an
    // empty one replaces it. Without an analytics key no online parameter is used, so both
    // configured identifiers stay.
    for (const Case& c : {
             Case { R"({"useOnlineAdId": "yes", "adId": "online-banner", "admobId": "online-full"})", true, "online-banner", "online-full" },
             Case { R"({"useOnlineAdId": "Yes", "adId": "online-banner", "admobId": "online-full"})", true, bannerUnit, fullScreenUnit },
             Case { R"({"useOnlineAdId": "yes", "admobId": "online-full"})", true, bannerUnit, "online-full" },
             Case { R"({"useOnlineAdId": "yes", "adId": "", "admobId": "online-full"})", true, "", "online-full" },
             Case { R"({"useOnlineAdId": "yes", "adId": "online-banner"})", false, bannerUnit, fullScreenUnit },
         }) {
        launch();
        auto config = testConfig();
        if (!c.withAnalyticsKey)
            config.umengAppkey = std::nullopt;
        // Set before onlineParameters, because the client starts with this config's analytics key.
        native::replaceGameConfigForTesting(config);
        onlineParameters(c.parameters);
        ad = AdANE::init();
        // Both a banner and a full-screen ad are made so that both identifiers can be read.
        ad->setPosition(2, 0.8f);
        ad->showFullScreenAd();
        EXPECT_EQ(ad->banner()->bannerView()->adUnitID(), c.banner) << c.parameters;
        EXPECT_EQ(ad->fullScreenAd()->adUnitID(), c.fullScreen) << c.parameters;
        ad.reset();
        UIApplication::terminate();
    }
}

TEST_F(AdANEThreadsTest, ABannerWithoutAnIdentifierShowsNothingAndStillMoves)
{
    launch();
    auto config = testConfig();
    config.adwhirlAppkey = std::nullopt;
    native::replaceGameConfigForTesting(config);
    ad = AdANE::init();
    ad->setPosition(2, 0.8f);
    ASSERT_TRUE(ad->banner());
    // With no banner identifier, the banner view is still made but has no creative.
    EXPECT_FALSE(ad->banner()->bannerView()->creative());
    EXPECT_FALSE(UIApplication::sharedApplication()->pointerDown({ 400, 25 })) << "presses reach the stage";
}

TEST_F(AdANEThreadsTest, ALoadedFullScreenAdIsShownAtOnceFromTheKeyWindowsRoot)
{
    auto& app = launch();
    ad = AdANE::init();
    ad->showFullScreenAd();
    // The load runs on a worker, so nothing is presented until settle.
    EXPECT_FALSE(root()->modalViewController());
    settle();
    ASSERT_TRUE(root()->modalViewController());
    EXPECT_EQ(root()->modalViewController(), ad->fullScreenAd()->presentedController());
    // While the ad is presented, key presses do not reach the stage.
    EXPECT_FALSE(app.keysReachStage());
    // showRevmobFullScreen does nothing; nor does a request without a
    // full-screen identifier.
    ad->showRevmobFullScreen();
    // With no full-screen identifier, even with another network's identifier set, showFullScreenAd
    // keeps the earlier ad object.
    auto config = testConfig();
    config.admobFullScreenId = std::nullopt;
    config.revMobAppId = "some-network";
    native::replaceGameConfigForTesting(config);
    auto shown = ad->fullScreenAd();
    ad->showFullScreenAd();
    EXPECT_EQ(ad->fullScreenAd(), shown);
}

TEST_F(AdANEThreadsTest, ASecondRequestSupersedesAFirstStillLoading)
{
    launch();
    // HeldLoadGate stops every load until release, so both requests are loading at the same time.
    auto gate = std::make_shared<HeldLoadGate>();
    LoadGate::setCurrent(gate);
    ad = AdANE::init();
    ad->showFullScreenAd();
    // Kept alive here, so only its cleared delegate keeps it from AdANE.
    auto first = ad->fullScreenAd();
    ad->showFullScreenAd();
    auto second = ad->fullScreenAd();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->delegate(), nullptr);
    // Both loads reached the gate: the first was detached, not cancelled.
    EXPECT_EQ(gate->waitUntilReached(2).size(), 2u);
    gate->release();
    settle();
    EXPECT_EQ(first->state(), ADKFullScreenAd::State::Ready) << "loaded, never shown";
    EXPECT_EQ(second->state(), ADKFullScreenAd::State::Shown);
    EXPECT_EQ(root()->modalViewController(), second->presentedController());
}

TEST_F(AdANEThreadsTest, AFailingFullScreenAdLeavesTheGameAsItWas)
{
    auto& app = launch();
    // Switches to settings under which the full-screen load fails.
    ad_settings_for_tests::useFullScreenFailing();
    ad = AdANE::init();
    ad->setPosition(2, 0.8f);
    ad->showFullScreenAd();
    // Captures only what settle logs.
    runtime::LogCapture log;
    settle();
    EXPECT_EQ(ad->fullScreenAd()->state(), ADKFullScreenAd::State::Failed);
    EXPECT_FALSE(root()->modalViewController());
    EXPECT_TRUE(app.keysReachStage());
    // No overlay is left to catch a press, so it is not taken and goes on to the game.
    EXPECT_FALSE(app.pointerDown({ 240, 160 }));
    EXPECT_TRUE(log.lines().empty()) << "dropped silently";
}
