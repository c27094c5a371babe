// The game's advertisements end to end: the facade builds the real
// extension, whose start-up places the banner and asks for a full-screen
// advertisement; the views lie over a headless player's stage. The
// full-screen loads run on workers, so the suite runs again under
// ThreadSanitizer.
#include "ios/IosTestSupport.h"

#include "support/AdSettingsForTests.h"

#include "extension/native/ANExtension.h"
#include "extension/native/Extensions/AdANE.h"
#include "extension/native/Extensions/GameConfig.h"
#include "game/MyInterface.h"
#include "ios/NativeScreen.h"
#include "ios/Workers.h"
#include "ios/ads/ADKFullScreenAdViewController.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/player/HeadlessDriver.h"
#include "runtime/player/MainThreadQueue.h"
#include "runtime/player/NativeApplication.h"
#include "runtime/render/Renderer.h"

#include <string>
#include <vector>

using namespace ios;
using native::AdANE;

namespace {

// Waits for every load (their jobs never wait on the main thread), then
// runs the callbacks they posted, as the next frame would.
void settle()
{
    // Joining the workers first means every callback they post is queued before the drain runs it.
    Workers::joinAll();
    runtime::MainThreadQueue::instance().drain();
}

class AdvertisementThreadsTest : public IosTest {
protected:
    void SetUp() override
    {
        IosTest::SetUp();
        // The shipped advertisement settings are used, so the banner gets filled.
        ad_settings_for_tests::useShippedDefaults();
        launch();
        native::ANExtension::registerExtension();
    }
    void TearDown() override
    {
        // Disposing any context the facade made keeps its objects from reaching the next test.
        if (auto context = com::air::nativeas::Bundle::context())
            context->dispose();
        IosTest::TearDown();
        // Settings replaced by a test are reset only after the base teardown.
        ADKSettings::setCurrent(std::nullopt);
    }

    // The feature object the start-up made.
    AdANE& ad()
    {
        // The AdANE object is expected to be the first delegate.
        auto* list = native::ANExtension::delegateList();
        EXPECT_TRUE(list && !list->empty());
        auto* ad = dynamic_cast<AdANE*>(list->front().get());
        EXPECT_TRUE(ad);
        return *ad;
    }
    CGPoint bannerOrigin() { return ad().banner()->frame().origin; }
    UIViewController* root() { return UIApplication::sharedApplication()->keyWindow()->rootViewController().get(); }
};

}

TEST_F(AdvertisementThreadsTest, TheStartUpBannerIsTopRightAtFourFifthsThenTheGameMovesItToTopCentre)
{
    auto facade = MyInterface::instance();
    ASSERT_TRUE(ad().banner());
    // At start the banner sits at x 160, y 0 with alpha 0.8; the position code is 2.
    EXPECT_EQ(bannerOrigin().x, 160);
    EXPECT_EQ(bannerOrigin().y, 0);
    EXPECT_FLOAT_EQ(ad().banner()->alpha(), 0.8f);
    ASSERT_TRUE(ad().banner()->bannerView()->creative()) << "the shipped settings fill the banner";

    facade->setAdPos(MyInterface::CT);
    // setAdPos(CT) moves the banner to x 80 and sets position code 1, while the alpha stays the
    // same.
    EXPECT_EQ(bannerOrigin().x, 80);
    EXPECT_EQ(bannerOrigin().y, 0);
    EXPECT_FLOAT_EQ(ad().banner()->alpha(), 0.8f);
    EXPECT_EQ(ad().positionCode(), 1);
}

TEST_F(AdvertisementThreadsTest, CodesThatAreNotUnsignedWholeNumbersLeaveTheBannerWhereItIs)
{
    MyInterface::instance();
    auto context = com::air::nativeas::Bundle::context();
    ASSERT_TRUE(context);
    // A negative or fractional number, a string, a boolean and an undefined value are each
    // ignored, leaving code 2 and x 160.
    for (const runtime::Value& code : { runtime::Value(-1), runtime::Value(1.5), runtime::Value("1"),
                                        runtime::Value(true), runtime::Value() }) {
        context->call("ad_SetAdPosition", { code });
        EXPECT_EQ(bannerOrigin().x, 160) << code.toString();
        EXPECT_EQ(ad().positionCode(), 2) << code.toString();
    }
    context->call("ad_SetAdPosition");
    EXPECT_EQ(bannerOrigin().x, 160) << "no argument";
    // A whole Number is read; extra arguments are ignored; a code above 5
    // places the banner top left.
    context->call("ad_SetAdPosition", { runtime::Value(4.0), runtime::Value("extra") });
    EXPECT_EQ(bannerOrigin().x, 80);
    EXPECT_EQ(bannerOrigin().y, 270);
    // 4000000000 is above 5, so the banner goes to 0, 0.
    context->call("ad_SetAdPosition", { runtime::Value(4000000000u) });
    EXPECT_EQ(bannerOrigin().x, 0);
    EXPECT_EQ(bannerOrigin().y, 0);
}

TEST_F(AdvertisementThreadsTest, TheFullScreenAdHoldsTheGameUntilItsCloseButtonAndComesBackOnActivation)
{
    runtime::HeadlessDriver driver;
    runtime::Player& player = driver.player();
    // The headless player and the renderer share a 480 by 320 screen at scale 1, so screen points
    // equal stage points.
    player.setScreen(480, 320, 1);
    runtime::Renderer renderer;
    renderer.setScreenSize(480, 320);
    NativeScreen::connect(player, renderer);
    auto stage = player.stage();
    std::vector<uint32_t> keys;
    int presses = 0;
    stage->addEventListener(runtime::KeyboardEvent::KEY_DOWN,
                            runtime::closure([&](runtime::KeyboardEvent& e) { keys.push_back(e.keyCode()); }));
    stage->addEventListener(runtime::MouseEvent::MOUSE_DOWN, runtime::closure([&] { ++presses; }));

    // Giving the facade the stage and settling shows the start-up full-screen ad as the root's
    // modal controller.
    MyInterface::instance()->myStage(stage);
    settle();
    auto screen = std::dynamic_pointer_cast<ADKFullScreenAdViewController>(root()->modalViewController());
    ASSERT_TRUE(screen) << "the start-up advertisement is up";
    driver.keyDown(38);
    driver.screenPress(240, 200);
    driver.screenRelease(240, 200);
    driver.step();
    // While the ad is up, neither the key nor the press reaches the stage.
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(presses, 0);

    CGRect close = screen->closeButton()->frame();
    // The close frame is copied first, and then the test's reference to the controller is dropped.
    screen.reset();
    // The tap goes to the centre of the close button.
    driver.screenPress(close.origin.x + close.size.width / 2, close.origin.y + close.size.height / 2);
    driver.screenRelease(close.origin.x + close.size.width / 2, close.origin.y + close.size.height / 2);
    driver.step();
    EXPECT_FALSE(root()->modalViewController());
    driver.keyDown(38);
    driver.screenPress(240, 200);
    driver.step();
    // After the close, the key and the one press both reach the stage.
    EXPECT_EQ(keys, std::vector<uint32_t> { 38 });
    EXPECT_EQ(presses, 1);

    // The application comes back after having been away: another one.
    auto& application = *runtime::NativeApplication::nativeApplication();
    // Going away and coming back brings up another full-screen ad once its load settles.
    application.deactivate();
    application.activate();
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<ADKFullScreenAdViewController>(root()->modalViewController()));
}

TEST_F(AdvertisementThreadsTest, AFailingFullScreenAdLeavesTheGameAsItWas)
{
    // These settings make the full-screen load fail: its state is Failed, no modal is shown, keys
    // still reach the stage and the banner stays where it was.
    ad_settings_for_tests::useFullScreenFailing();
    MyInterface::instance();
    settle();
    EXPECT_EQ(ad().fullScreenAd()->state(), ADKFullScreenAd::State::Failed);
    EXPECT_FALSE(root()->modalViewController());
    EXPECT_TRUE(UIApplication::sharedApplication()->keysReachStage());
    EXPECT_EQ(bannerOrigin().x, 160) << "the banner stays";
}
