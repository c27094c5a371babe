#include "extension/NativeasTestSupport.h"

#include "game/MyInterface.h"

#include "runtime/events/KeyboardEvent.h"
#include "runtime/script/Log.h"
#include "runtime/display/Stage.h"

#include <gtest/gtest.h>

using runtime::LogCapture;

namespace {

class MyInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override { nativeStubRegister(); }
};

// Records the keyboard events a stage listener receives.
struct KeyLog {
    struct Entry {
        std::string type;
        uint32_t keyCode;
        bool bubbles;
        bool cancelable;
    };
    std::vector<Entry> entries;

    // Adds one listener for key down and one for key up; both push into the same entries, so their
    // order is the order of dispatch.
    void listenOn(const runtime::StagePtr& stage)
    {
        for (const char* type : { runtime::KeyboardEvent::KEY_DOWN, runtime::KeyboardEvent::KEY_UP }) {
            stage->addEventListener(type, runtime::closure([this](runtime::KeyboardEvent& e) {
                entries.push_back({ e.type(), e.keyCode(), e.bubbles(), e.cancelable() });
            }));
        }
    }
};

}

TEST_F(MyInterfaceTest, TwoUsesShareOneFacadeAndOneContext)
{
    auto facade = MyInterface::instance();
    // The context initializer count stays at 1 across both calls, so only the first call creates
    // the context.
    EXPECT_EQ(MyInterface::instance(), facade);
    EXPECT_EQ(nativeStub.contextInitializerCalls, 1);
}

TEST_F(MyInterfaceTest, PositionConstantsAreTheAdCodes)
{
    // LT through RB must equal 0 to 5 in this order, because the loop compares each one to its
    // index.
    const int32_t constants[] = { MyInterface::LT, MyInterface::CT, MyInterface::RT,
                                  MyInterface::LB, MyInterface::CB, MyInterface::RB };
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(constants[i], i);
}

TEST_F(MyInterfaceTest, SubmitScoreCallsTheLeaderboardExceptForZero)
{
    LogCapture log;
    // Zero is logged under "GameCenter commitScore" but makes no native call at all.
    MyInterface::instance()->submitScore(0);
    EXPECT_EQ(nativeStub.callCount, 0u);
    EXPECT_TRUE(log.contains("GameCenter commitScore"));

    struct Case {
        int32_t score;
        uint32_t submitted;
    };
    // -5 reaches the native side as its 32-bit pattern, 2^32 - 5 = 4294967291.
    for (Case c : { Case { 300, 300u }, Case { -5, 4294967291u }, Case { 25000, 25000u } }) {
        MyInterface::instance()->submitScore(c.score);
        const StubCall* call = nativeStubLastCallOf("GC_commitScore");
        ASSERT_TRUE(call);
        EXPECT_EQ(call->argc, 1u);
        // Each call reads its single argument successfully.
        EXPECT_EQ(call->readResults[0], NATIVE_OK);
        EXPECT_EQ(call->readValues[0], c.submitted);
    }
    EXPECT_EQ(nativeStubCallsOf("GC_commitScore"), 3u);
}

TEST_F(MyInterfaceTest, OperationsReachTheirNativeFunctions)
{
    auto facade = MyInterface::instance();
    facade->setAdPos(MyInterface::CT);
    // A position outside the constants, 9, is passed on unchanged, as the second recorded value
    // shows.
    facade->setAdPos(9);
    facade->moreGame();
    // With the featured-game answer set to 0, the second moreGame still makes its native call, as
    // the expected list shows.
    nativeStubFeaturedGameAnswer = 0;
    facade->moreGame();
    facade->highScore();
    facade->showKeyBord();
    facade->hidKeyBord();
    // Hiding twice makes two native calls.
    facade->hidKeyBord();

    const std::vector<std::string> expected {
        "ad_SetAdPosition", "ad_SetAdPosition", "ShowFeaturedGame", "ShowFeaturedGame",
        "GC_showLeaderboard", "vk_ShowVirKeyBoard", "vk_HideVirKeyBoard", "vk_HideVirKeyBoard",
    };
    EXPECT_EQ(nativeCallNames(), expected);
    // CT arrives as 1.
    EXPECT_EQ(nativeStub.calls[0].readValues[0], 1u);
    EXPECT_EQ(nativeStub.calls[1].readValues[0], 9u);
    for (uint32_t i = 2; i < nativeStub.callCount; ++i)
        EXPECT_EQ(nativeStub.calls[i].argc, 0u) << nativeStub.calls[i].name;
}

TEST_F(MyInterfaceTest, KeypadNoticesBecomeBubblingCancelableKeyEventsOnTheStage)
{
    auto stage = std::make_shared<runtime::Stage>();
    KeyLog keys;
    keys.listenOn(stage);
    // Key notices are dispatched on the stage given here, so a test listens on that stage before
    // setting it.
    MyInterface::instance()->myStage(stage);

    // The notice text "38" becomes key code 38 on a key-down event that bubbles and can be
    // cancelled.
    deliverStatus("KeyDownEvent", "38");
    ASSERT_EQ(keys.entries.size(), 1u);
    EXPECT_EQ(keys.entries[0].type, runtime::KeyboardEvent::KEY_DOWN);
    EXPECT_EQ(keys.entries[0].keyCode, 38u);
    EXPECT_TRUE(keys.entries[0].bubbles);
    EXPECT_TRUE(keys.entries[0].cancelable);

    deliverStatus("KeyUpEvent", "38");
    ASSERT_EQ(keys.entries.size(), 2u);
    EXPECT_EQ(keys.entries[1].type, runtime::KeyboardEvent::KEY_UP);
    EXPECT_EQ(keys.entries[1].keyCode, 38u);
    EXPECT_TRUE(keys.entries[1].bubbles);
    EXPECT_TRUE(keys.entries[1].cancelable);
}

TEST_F(MyInterfaceTest, KeypadNoticeBeforeTheStageIsSetIsDropped)
{
    MyInterface::instance();
    // A notice that arrives before any stage is set is dropped, not kept: setting the stage later
    // delivers nothing, and only the second notice arrives.
    deliverStatus("KeyDownEvent", "32");

    auto stage = std::make_shared<runtime::Stage>();
    KeyLog keys;
    keys.listenOn(stage);
    MyInterface::instance()->myStage(stage);
    EXPECT_TRUE(keys.entries.empty());
    deliverStatus("KeyDownEvent", "32");
    EXPECT_EQ(keys.entries.size(), 1u);
}

TEST_F(MyInterfaceTest, PauseAndResumeChangeNothing)
{
    auto stage = std::make_shared<runtime::Stage>();
    KeyLog keys;
    keys.listenOn(stage);
    MyInterface::instance()->myStage(stage);
    LogCapture log;
    // Pause and resume produce no key events, no log lines and no native calls.
    deliverStatus("GameStatus", "Pause");
    deliverStatus("GameStatus", "Resume");
    EXPECT_TRUE(keys.entries.empty());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(nativeStub.callCount, 0u);
}

TEST(MyInterfaceWithoutExtension, EveryUseFailsWithTheNullReferenceErrorAndWarnsOnce)
{
    LogCapture log;
    // Without registration, instance() throws a TypeError with error id 1009.
    EXPECT_EQ(errorIDOf<runtime::TypeError>([] { MyInterface::instance(); }), 1009);
    // The extension turning up later is not asked for: the same featureless
    // Bundle fails again.
    nativeStubRegister();
    EXPECT_EQ(errorIDOf<runtime::TypeError>([] { MyInterface::instance(); }), 1009);
    // The context initializer never ran, and the warning appears once even though instance()
    // failed twice.
    EXPECT_EQ(nativeStub.contextInitializerCalls, 0);
    EXPECT_EQ(log.lines(), std::vector<std::string> { "DO NOT call new to initialize Bundle!!!" });
}
