/*
 * Exercises Bundle, the singleton that builds one extension context and five feature objects on
 * it, against the native services stub. Each test registers the stub first, or leaves it out on
 * purpose, then inspects the stub's record of context setup and native calls along with the log.
 * Status events are pushed with deliverStatus and reach listeners in the order they were added.
 * Application activation is replayed by deactivating and reactivating the NativeApplication
 * singleton.
 */
#include "NativeasTestSupport.h"

#include "extension/nativeas/Bundle.h"

#include "runtime/script/Log.h"
#include "runtime/player/NativeApplication.h"

#include <gtest/gtest.h>

using namespace com::air::nativeas;
using runtime::LogCapture;
using runtime::Value;

namespace {

// Deactivating first makes each call a real change to the active state, whatever state an earlier
// test left.
void activateApplication()
{
    auto& application = runtime::NativeApplication::nativeApplication();
    application->deactivate();
    application->activate();
}

size_t countLines(const LogCapture& log, const std::string& line)
{
    return std::count(log.lines().begin(), log.lines().end(), line);
}

}

TEST(Bundle, GetInstanceMakesOneContextForTheExtensionAndFiveFeatureObjects)
{
    nativeStubRegister();
    LogCapture log;
    auto bundle = Bundle::getInstance();
    // A second getInstance returns the same object and initializes no further context.
    EXPECT_EQ(Bundle::getInstance(), bundle);

    EXPECT_EQ(nativeStub.contextInitializerCalls, 1);
    EXPECT_STREQ(nativeStub.contextType, "");
    EXPECT_TRUE(bundle->_gc && bundle->_vk && bundle->_umupf && bundle->_gs && bundle->_ad);
    EXPECT_EQ(countLines(log, "GameCenter Constructor"), 1u);
    EXPECT_FALSE(log.contains("DO NOT call new"));
    // Making the objects calls no native function.
    EXPECT_EQ(nativeStub.callCount, 0u);
}

// Without the stub registered, getInstance still returns a Bundle, but all five feature objects
// are null and exactly one warning is logged.
TEST(Bundle, MissingExtensionWarnsOnceAndIsNeverAskedForAgain)
{
    LogCapture log;
    auto bundle = Bundle::getInstance();
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->_gc || bundle->_vk || bundle->_umupf || bundle->_gs || bundle->_ad);
    EXPECT_EQ(log.lines(), std::vector<std::string> { "DO NOT call new to initialize Bundle!!!" });

    // The extension turning up later changes nothing: no second attempt.
    nativeStubRegister();
    EXPECT_EQ(Bundle::getInstance(), bundle);
    EXPECT_EQ(nativeStub.contextInitializerCalls, 0);
    EXPECT_EQ(log.lines().size(), 1u);

    // Activation finds no advertisement object and does nothing; a status
    // listener has no context to go to.
    activateApplication();
    bundle->addEventListener(runtime::closure([] {}));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(Bundle, ActivationAsksForAFullScreenAdvertisement)
{
    nativeStubRegister();
    auto bundle = Bundle::getInstance();
    activateApplication();
    // Activation makes exactly one native call, ad_showFullAd, with no arguments.
    EXPECT_EQ(nativeCallNames(), std::vector<std::string> { "ad_showFullAd" });
    EXPECT_EQ(nativeStubLastCallOf("ad_showFullAd")->argc, 0u);
}

// Listeners run in the order the objects were made (GameCenter, VirKeyManager, UmUPF, GameStatus),
// and the one from addEventListener runs last. UmUPF's listener hears every event, while each of
// the others reacts only to its own code. A KeyDownEvent goes to the second callback of
// SetKeyEventListener.
TEST(Bundle, StatusListenersRunInTheOrderTheFeatureObjectsWereMade)
{
    nativeStubRegister();
    auto bundle = Bundle::getInstance();
    std::vector<std::string> order;
    bundle->_gc->register_(std::nullopt, runtime::closure([&](Value) { order.push_back("GameCenter"); }));
    bundle->_vk->SetKeyEventListener(nullptr, runtime::closure([&](Value) { order.push_back("VirKeyManager"); }));
    bundle->_umupf->SetListener(runtime::closure([&](Value) { order.push_back("UmUPF"); }));
    bundle->_gs->SetListenGameStatus(runtime::closure([&](Value) { order.push_back("GameStatus"); }));
    bundle->addEventListener(runtime::closure([&](Value) { order.push_back("added later"); }));

    deliverStatus("GameCenter", "m");
    deliverStatus("KeyDownEvent", "32");
    deliverStatus("GameStatus", "Pause");
    const std::vector<std::string> expected {
        "GameCenter", "UmUPF", "added later",
        "VirKeyManager", "UmUPF", "added later",
        // A "GameStatus" event passes the other listeners first.
        "UmUPF", "GameStatus", "added later",
    };
    EXPECT_EQ(order, expected);
}

TEST(Bundle, ASecondBundleMadeWithNewDoublesTheListeners)
{
    nativeStubRegister();
    auto first = Bundle::getInstance();
    LogCapture log;
    // Making a Bundle directly skips the warning and initializes no new context, yet it still gets
    // its own five feature objects.
    auto second = runtime::make<Bundle>();
    EXPECT_FALSE(log.contains("DO NOT call new"));
    EXPECT_EQ(nativeStub.contextInitializerCalls, 1);
    ASSERT_TRUE(second->_gc);
    EXPECT_NE(second->_gc, first->_gc);

    int heard = 0;
    auto listener = runtime::closure([&](const Value&, std::span<const Value>) -> Value {
        ++heard;
        return {};
    });
    first->_umupf->SetListener(listener);
    second->_umupf->SetListener(listener);
    // One event reaches the shared listener once through each Bundle's UmUPF, so heard ends at 2.
    deliverStatus("GameStatus", "Resume");
    EXPECT_EQ(heard, 2);

    // While something refers to the second Bundle, its own activation
    // listener asks for a second advertisement; released, it asks no more.
    activateApplication();
    // 2 calls: one from the activation listener of each Bundle.
    EXPECT_EQ(nativeStubCallsOf("ad_showFullAd"), 2u);
    second.reset();
    activateApplication();
    // 3 calls: the first Bundle adds one more, and the released second Bundle adds none.
    EXPECT_EQ(nativeStubCallsOf("ad_showFullAd"), 3u);
}

TEST(Bundle, DisposeReleasesInOrderAndLaterCallsFailAsTheyMay)
{
    nativeStubRegister();
    auto bundle = Bundle::getInstance();
    LogCapture log;
    // Dispose calls GC_dispose and then vk_Dispose and finalizes the context once; Ad and UmUPF
    // make no native call.
    bundle->dispose();
    EXPECT_EQ(nativeCallNames(), (std::vector<std::string> { "GC_dispose", "vk_Dispose" }));
    EXPECT_EQ(nativeStub.contextFinalizerCalls, 1);
    EXPECT_TRUE(log.contains("GameCenter dispose"));

    // GameCenter and UmUPF have lost their context: the null-reference
    // error, no native call.
    EXPECT_EQ(errorIDOf<runtime::TypeError>([&] { bundle->_gc->commitScore(300); }), 1009);
    EXPECT_EQ(errorIDOf<runtime::TypeError>([&] { bundle->_gc->showLeaderboard(); }), 1009);
    EXPECT_EQ(errorIDOf<runtime::TypeError>([&] { bundle->_umupf->GetMoreGame(); }), 1009);
    // Ad and VirKeyManager still hold the disposed context.
    EXPECT_EQ(errorIDOf<runtime::IllegalOperationError>([&] { bundle->_ad->SetAdPosition(1); }), 3501);
    EXPECT_EQ(errorIDOf<runtime::IllegalOperationError>([&] { bundle->_vk->ShowVirKeyBoard(); }), 3501);
    // Still 2 calls: none of the failed calls reached the native side.
    EXPECT_EQ(nativeStub.callCount, 2u);

    // The singleton stays; a second dispose fails on the leaderboard object.
    EXPECT_EQ(Bundle::getInstance(), bundle);
    EXPECT_EQ(errorIDOf<runtime::TypeError>([&] { bundle->dispose(); }), 1009);
    EXPECT_EQ(nativeStub.contextFinalizerCalls, 1);
}
