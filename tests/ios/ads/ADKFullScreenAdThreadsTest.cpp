// Full-screen advertisements load on a worker; the suite runs again under
// ThreadSanitizer.
#include "ios/IosTestSupport.h"

#include "support/AdSettingsForTests.h"
#include "support/HeldLoadGate.h"

#include "ios/MainThread.h"
#include "ios/Workers.h"
#include "ios/ads/ADKFullScreenAd.h"
#include "ios/ads/ADKFullScreenAdViewController.h"
#include "runtime/player/MainThreadQueue.h"
#include "runtime/script/Log.h"

#include <string>
#include <vector>

using namespace ios;

namespace {

// Records each delegate callback as a string, in call order, so a test can compare the whole
// sequence at once; onMainThread starts true and stays false for good once any callback runs off
// the main thread.
struct AdRecorder : ADKFullScreenAdDelegate {
    std::vector<std::string> calls;
    bool onMainThread = true;
    void fullScreenAdDidLoad(ADKFullScreenAd&) override
    {
        onMainThread = onMainThread && MainThread::isMainThread();
        calls.push_back("loaded");
    }
    void didFailWithError(ADKFullScreenAd&, const ADKError& error) override
    {
        onMainThread = onMainThread && MainThread::isMainThread();
        // With the code in the text, a failed load reads as "failed " followed by the number,
        // which the failing-unit test compares with the NoFill code.
        calls.push_back("failed " + std::to_string(error.code));
    }
};

using ADKFullScreenAdThreadsTest = IosTest;

// Waits for every load (their jobs never wait on the main thread), then
// runs the callbacks they posted.
void settle()
{
    // Joining before draining matters: a drain run while a load is still working would miss the
    // callback that load posts afterwards.
    Workers::joinAll();
    runtime::MainThreadQueue::instance().drain();
}

// Returns the ad as a shared pointer, which lets a test drop its only reference while the load is
// still under way and watch it expire through a weak pointer.
std::shared_ptr<ADKFullScreenAd> request(AdRecorder& recorder, const std::string& unit = "unit-f")
{
    auto ad = std::make_shared<ADKFullScreenAd>();
    ad->setDelegate(&recorder);
    ad->setAdUnitID(unit);
    ad->loadRequest(ADKRequest::request());
    return ad;
}

}

TEST_F(ADKFullScreenAdThreadsTest, ALoadedAdCoversTheScreenUntilItsCloseButtonIsPressed)
{
    auto& app = launch();
    ad_settings_for_tests::useShippedDefaults();
    AdRecorder recorder;
    auto ad = request(recorder);
    EXPECT_TRUE(recorder.calls.empty()) << "the callback comes through the main-thread queue";
    settle();
    EXPECT_EQ(recorder.calls, std::vector<std::string> { "loaded" });
    EXPECT_TRUE(recorder.onMainThread);
    ASSERT_TRUE(ad->isReady());

    auto root = app.keyWindow()->rootViewController();
    ad->presentFromRootViewController(root.get());
    auto screen = ad->presentedController();
    ASSERT_TRUE(screen);
    EXPECT_EQ(root->modalViewController(), screen);
    EXPECT_FALSE(app.keysReachStage());
    {
        ViewPicture picture;
        // Both the middle and a point near the bottom left corner must differ from the colour the
        // middle shows once the ad is gone, so the ad covers more than a central patch.
        EXPECT_NE(picture.rgb(240, 160), 0x808080u);
        EXPECT_NE(picture.rgb(5, 315), 0x808080u);
    }
    // A press on the picture is taken and closes nothing.
    EXPECT_TRUE(app.pointerDown({ 240, 160 }));
    app.pointerUp({ 240, 160 });
    EXPECT_TRUE(ad->presentedController());

    // The close button sits at the top right corner.
    CGRect close = screen->closeButton()->frame();
    // With a margin m, the button's right edge lies at 480 - m on the 480-point-wide screen and
    // its top edge at y = m.
    EXPECT_EQ(close.origin.x + close.size.width, 480 - ADKFullScreenAdViewController::closeButtonMargin);
    EXPECT_EQ(close.origin.y, ADKFullScreenAdViewController::closeButtonMargin);
    CGPoint middle { close.origin.x + close.size.width / 2, close.origin.y + close.size.height / 2 };
    EXPECT_TRUE(app.pointerDown(middle));
    app.pointerUp(middle);
    EXPECT_FALSE(root->modalViewController());
    // With the test's own reference dropped first, a non-null answer could only come from the ad
    // itself still holding the dismissed screen.
    screen.reset();
    EXPECT_FALSE(ad->presentedController()) << "the screen is gone with its dismissal";
    EXPECT_TRUE(app.keysReachStage());
    // pointerDown reports whether a view above the stage took the press: true while the ad was up,
    // false now.
    EXPECT_FALSE(app.pointerDown({ 240, 160 })) << "presses reach the stage again";
    ViewPicture picture;
    EXPECT_EQ(picture.rgb(240, 160), 0x808080u);
}

TEST_F(ADKFullScreenAdThreadsTest, AFailingUnitTellsTheDelegateAndShowsNothing)
{
    auto& app = launch();
    ad_settings_for_tests::useFullScreenFailing();
    AdRecorder recorder;
    auto ad = request(recorder);
    settle();
    EXPECT_EQ(recorder.calls, std::vector<std::string> { "failed " + std::to_string(ADKError::NoFill) });
    // Capture begins after the load, so only lines logged by the refused presentation are
    // searched.
    runtime::LogCapture log;
    ad->presentFromRootViewController(app.keyWindow()->rootViewController().get());
    EXPECT_FALSE(app.keyWindow()->rootViewController()->modalViewController());
    EXPECT_TRUE(log.contains("not ready"));
}

TEST_F(ADKFullScreenAdThreadsTest, AClearedDelegateHearsNothingEvenOfALoadAlreadyOnItsWay)
{
    launch();
    ad_settings_for_tests::useShippedDefaults();
    auto gate = std::make_shared<HeldLoadGate>();
    // Every load from here on stops at the held gate until release, which leaves time to change
    // both advertisements while their loads are under way.
    LoadGate::setCurrent(gate);
    AdRecorder cleared, released;
    auto first = request(cleared, "unit-1");
    auto second = request(released, "unit-2");
    // Both loads must be parked at the gate before anything changes; otherwise a load could finish
    // and post its callback early.
    EXPECT_EQ(gate->waitUntilReached(2).size(), 2u);
    first->setDelegate(nullptr);
    // The second advertisement is gone before its load ends.
    std::weak_ptr<ADKFullScreenAd> secondGone = second;
    second.reset();
    // An expired pointer shows the pending load holds no strong reference to the advertisement.
    EXPECT_TRUE(secondGone.expired());
    gate->release();
    settle();
    EXPECT_TRUE(cleared.calls.empty());
    EXPECT_TRUE(released.calls.empty());
    EXPECT_TRUE(first->isReady()) << "the load itself finished";
    // Clearing the gate lets later loads run without stopping.
    LoadGate::setCurrent(nullptr);
}

TEST_F(ADKFullScreenAdThreadsTest, APresentationRefusedBecauseAScreenIsUpDropsTheAd)
{
    auto& app = launch();
    ad_settings_for_tests::useShippedDefaults();
    AdRecorder recorder;
    auto shown = request(recorder, "unit-1");
    auto refused = request(recorder, "unit-2");
    settle();
    auto root = app.keyWindow()->rootViewController();
    shown->presentFromRootViewController(root.get());
    runtime::LogCapture log;
    refused->presentFromRootViewController(root.get());
    // The shown ad's screen is already modal, so the second presentation is refused and that ad
    // moves to Dropped.
    EXPECT_EQ(refused->state(), ADKFullScreenAd::State::Dropped);
    EXPECT_TRUE(log.contains("dropped"));
    EXPECT_EQ(root->modalViewController(), shown->presentedController());
    // Shown once, an advertisement is not shown again.
    shown->presentedController()->dismissModalViewControllerAnimated(false);
    // After its screen is dismissed the shown ad is presented again, and nothing goes up.
    shown->presentFromRootViewController(root.get());
    EXPECT_FALSE(root->modalViewController());
}
