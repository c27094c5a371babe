/*
 * Tests each feature object on its own, on a context made directly from the native services stub
 * rather than through Bundle. Calls on the objects become recorded stub calls, which are checked
 * by name, by argument count and by what FREGetObjectAsUint32 could read. Status events pushed
 * with deliverStatus check which script callbacks run and what values they receive. The Calls
 * helper stores the arguments of every callback run, and the last test covers construction with no
 * context at all.
 */
#include "NativeasTestSupport.h"

#include "extension/nativeas/Ad.h"
#include "extension/nativeas/GameCenter.h"
#include "extension/nativeas/GameStatus.h"
#include "extension/nativeas/UmUPF.h"
#include "extension/nativeas/VirKeyManager.h"

#include "runtime/script/Log.h"

#include <gtest/gtest.h>

using namespace com::air::nativeas;
using runtime::LogCapture;
using runtime::Value;

namespace {

class FeatureObjects : public ::testing::Test {
protected:
    // Registering before creating the context lets the context initializer hand over the stub's
    // function table, and it empties nativeStub for every test.
    void SetUp() override
    {
        nativeStubRegister();
        context = runtime::ExtensionContext::createExtensionContext("com.air.native", "");
        ASSERT_TRUE(context);
    }

    runtime::ExtensionContextPtr context;
};

// Collects the values each call of the callback receives.
struct Calls {
    // One entry per run of the callback, holding that run's arguments in order.
    std::vector<std::vector<Value>> received;
    runtime::FunctionPtr callback()
    {
        // The closure captures this, so the Calls object must outlive every callback it hands out.
        return runtime::closure([this](const Value&, std::span<const Value> args) -> Value {
            received.emplace_back(args.begin(), args.end());
            return {};
        });
    }
};

}

TEST_F(FeatureObjects, CommitScoreSubmitsEveryScoreButZeroWithTheScoreAlone)
{
    auto gc = runtime::make<GameCenter>(context);
    LogCapture log;
    // A zero score is logged but never sent.
    gc->commitScore(0);
    EXPECT_EQ(log.lines(), std::vector<std::string> { "GameCenter commitScore" });
    EXPECT_EQ(nativeStub.callCount, 0u);

    gc->commitScore(300);
    const StubCall* call = nativeStubLastCallOf("GC_commitScore");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->argc, 1u);
    // 300 reads back as an unsigned integer, and the call arrived with GameCenter's function data.
    EXPECT_EQ(call->readResults[0], NATIVE_OK);
    EXPECT_EQ(call->readValues[0], 300u);
    EXPECT_TRUE(call->hadFunctionData);
}

TEST_F(FeatureObjects, BoardNameGoesWithTheCallWhenOneIsKnown)
{
    // The board name is the second argument of "GC_commitScore" and the
    // only one of "GC_showLeaderboard".
    struct Case {
        std::optional<std::string> registered;
        std::optional<std::string> given;
        uint32_t commitArgc;
        const char* board;
    };
    // Worked case: registered "weekly" and given "given" make commit send (5, "given") and
    // showLeaderboard send ("given"), because a given name wins over the registered one.
    const std::vector<Case> cases {
        { std::nullopt, std::nullopt, 1, nullptr },
        { "weekly", std::nullopt, 2, "weekly" },
        { std::nullopt, "given", 2, "given" },
        { "weekly", "given", 2, "given" },
        { "", std::nullopt, 2, "" }, // an empty name counts as one
    };
    for (const auto& c : cases) {
        // Registering again for each case clears nativeStub, so each case's last calls are its
        // own. Recording texts fills texts[] with the board names.
        nativeStubRegister();
        nativeStubRecordTexts();
        auto ctx = runtime::ExtensionContext::createExtensionContext("com.air.native", "");
        auto gc = runtime::make<GameCenter>(ctx);
        if (c.registered)
            gc->register_(c.registered);
        gc->commitScore(5, c.given);
        EXPECT_TRUE(gc->showLeaderboard(c.given));
        const StubCall* commit = nativeStubLastCallOf("GC_commitScore");
        const StubCall* board = nativeStubLastCallOf("GC_showLeaderboard");
        ASSERT_TRUE(commit && board);
        EXPECT_EQ(commit->argc, c.commitArgc);
        // showLeaderboard carries no score, so its count is one less than commit's: 1 or 0.
        EXPECT_EQ(board->argc, c.commitArgc - 1);
        EXPECT_EQ(commit->readValues[0], 5u);
        if (c.board) {
            // The board name is text, so reading it as an unsigned integer reports a type
            // mismatch.
            EXPECT_EQ(commit->readResults[1], NATIVE_TYPE_MISMATCH);
            EXPECT_STREQ(commit->texts[1], c.board);
            EXPECT_STREQ(board->texts[0], c.board);
        }
    }
}

TEST_F(FeatureObjects, RegisterKeepsOneEntryPerCallbackAndWithoutArgumentsClearsTheBoard)
{
    auto gc = runtime::make<GameCenter>(context);
    Calls calls;
    auto callback = calls.callback();
    LogCapture log;
    EXPECT_TRUE(gc->register_("board", callback));
    // The same callback a second time logs the earlier count, 1, plus the duplicate notice, and is
    // not stored again.
    EXPECT_TRUE(gc->register_("board", callback));
    const std::vector<std::string> expected {
        "GameCenter register ", "register old counter: 0",
        "GameCenter register ", "register old counter: 1", "already has registered!",
    };
    EXPECT_EQ(log.lines(), expected);

    // No board name and an unset entry, which events skip.
    EXPECT_TRUE(gc->register_());
    gc->commitScore(9);
    // With the board name cleared, commitScore sends the score alone.
    EXPECT_EQ(nativeStubLastCallOf("GC_commitScore")->argc, 1u);

    deliverStatus("GameCenter", "signed in");
    // Exactly one run: the duplicate was not stored, and the unset entry is skipped.
    ASSERT_EQ(calls.received.size(), 1u);
}

TEST_F(FeatureObjects, GameCenterEventsGiveEachCallbackAFreshMessage)
{
    auto gc = runtime::make<GameCenter>(context);
    // Nothing registered: nothing happens.
    deliverStatus("GameCenter", "alone");

    Calls first, second, late;
    gc->register_(std::nullopt, first.callback());
    // A callback registered while the event is handed out is called too.
    gc->register_(std::nullopt, runtime::closure([&](Value message) {
        second.received.push_back({ message });
        gc->register_(std::nullopt, late.callback());
    }));
    // One delivery runs first, second, and late, which second registered during the dispatch.
    deliverStatus("GameCenter", "hello");
    // A code other than GameCenter reaches none of them, so each count stays at one.
    deliverStatus("Other", "ignored");

    ASSERT_EQ(first.received.size(), 1u);
    ASSERT_EQ(second.received.size(), 1u);
    ASSERT_EQ(late.received.size(), 1u);
    auto a = first.received[0][0].asObject();
    auto b = second.received[0][0].asObject();
    ASSERT_TRUE(a && b);
    // Each callback gets its own message object, and both have msg set to the event level.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getProperty("msg").toString(), "hello");
    EXPECT_EQ(b->getProperty("msg").toString(), "hello");
}

TEST_F(FeatureObjects, GameCenterLoginAndDispose)
{
    auto gc = runtime::make<GameCenter>(context);
    Calls calls;
    gc->register_(std::nullopt, calls.callback());
    LogCapture log;
    gc->login();
    EXPECT_EQ(nativeStubCallsOf("GC_login"), 1u);
    ASSERT_EQ(nativeStubCallsOf("GC_login"), 1u);
    // login sends no arguments.
    EXPECT_EQ(nativeStubLastCallOf("GC_login")->argc, 0u);

    gc->dispose();
    EXPECT_EQ(nativeStubCallsOf("GC_dispose"), 1u);
    EXPECT_EQ(log.lines(), (std::vector<std::string> { "GameCenter login", "GameCenter dispose" }));
    // Its listener is gone from the context, which still delivers events.
    deliverStatus("GameCenter", "after");
    EXPECT_TRUE(calls.received.empty());
    // After dispose the object has no context, so login raises 1009 instead of calling native
    // code.
    EXPECT_EQ(errorIDOf<runtime::TypeError>([&] { gc->login(); }), 1009);
}

TEST_F(FeatureObjects, KeypadEventsBecomeKeyCodes)
{
    auto vk = runtime::make<VirKeyManager>(context);
    Calls up, down;
    // The first callback takes KeyUpEvent and the second takes KeyDownEvent.
    vk->SetKeyEventListener(up.callback(), down.callback());

    struct Case {
        const char* code;
        const char* level;
        Calls* to;
        int32_t keyCode;
    };
    // The level is read as a number and truncated: "32.9" gives 32, blanks around the number are
    // accepted, and text that is not wholly numeric, such as "Space" or "38abc", gives 0.
    const std::vector<Case> cases {
        { "KeyDownEvent", "38", &down, 38 },
        { "KeyUpEvent", "40", &up, 40 },
        { "KeyDownEvent", "Space", &down, 0 },
        { "KeyUpEvent", "32.9", &up, 32 },
        { "KeyUpEvent", " 40 ", &up, 40 },
        // The whole text must be a number; a numeric start is not enough.
        { "KeyDownEvent", "38abc", &down, 0 },
    };
    for (const auto& c : cases) {
        up.received.clear();
        down.received.clear();
        deliverStatus(c.code, c.level);
        SCOPED_TRACE(std::string(c.code) + " " + c.level);
        ASSERT_EQ(c.to->received.size(), 1u);
        // Only the callback for the event's code runs.
        EXPECT_EQ(up.received.size() + down.received.size(), 1u);
        ASSERT_TRUE(c.to->received[0][0].isInt());
        EXPECT_EQ(c.to->received[0][0].intValue(), c.keyCode);
    }

    // Other codes are ignored, and so are events without a callback.
    up.received.clear();
    down.received.clear();
    // Codes match case-sensitively, so the lowercase code is ignored.
    deliverStatus("keydownevent", "38");
    // With both callbacks cleared, later events reach no one.
    vk->SetKeyEventListener(nullptr, nullptr);
    deliverStatus("KeyDownEvent", "38");
    EXPECT_TRUE(up.received.empty() && down.received.empty());
}

TEST_F(FeatureObjects, KeypadShowHideAndDisposeCallTheirFunctions)
{
    auto vk = runtime::make<VirKeyManager>(context);
    vk->ShowVirKeyBoard();
    vk->HideVirKeyBoard();
    vk->HideVirKeyBoard();
    vk->dispose();
    const std::vector<std::string> expected { "vk_ShowVirKeyBoard", "vk_HideVirKeyBoard", "vk_HideVirKeyBoard", "vk_Dispose" };
    EXPECT_EQ(nativeCallNames(), expected);
    // Every keypad call is made without arguments.
    for (uint32_t i = 0; i < nativeStub.callCount; ++i)
        EXPECT_EQ(nativeStub.calls[i].argc, 0u);
    // dispose keeps the context: the keypad still answers.
    vk->ShowVirKeyBoard();
    EXPECT_EQ(nativeStubCallsOf("vk_ShowVirKeyBoard"), 2u);
}

TEST_F(FeatureObjects, PromotionAnswersAndPassesEveryEventToItsListener)
{
    auto promotion = runtime::make<UmUPF>(context);
    // No listener set: events are ignored.
    deliverStatus("Any", "thing");

    // nativeStubFeaturedGameAnswer starts at 1, so the first call returns true.
    EXPECT_TRUE(promotion->GetMoreGame());
    nativeStubFeaturedGameAnswer = 0;
    EXPECT_FALSE(promotion->GetMoreGame());
    // A call that yields no result reads as false.
    nativeStubFeaturedGameAnswer = 2;
    EXPECT_FALSE(promotion->GetMoreGame());
    EXPECT_EQ(nativeStubCallsOf("ShowFeaturedGame"), 3u);

    Calls calls;
    promotion->SetListener(calls.callback());
    deliverStatus("GameStatus", "Pause");
    // The listener gets the code and the level as two arguments, whatever the code.
    ASSERT_EQ(calls.received.size(), 1u);
    ASSERT_EQ(calls.received[0].size(), 2u);
    EXPECT_EQ(calls.received[0][0].toString(), "GameStatus");
    EXPECT_EQ(calls.received[0][1].toString(), "Pause");

    promotion->dispose();
    // dispose drops the context, so GetMoreGame raises 1009 before any native call.
    EXPECT_EQ(errorIDOf<runtime::TypeError>([&] { promotion->GetMoreGame(); }), 1009);
    // The listener stays registered.
    deliverStatus("Still", "here");
    EXPECT_EQ(calls.received.size(), 2u);
}

TEST_F(FeatureObjects, GameStatusPassesOnlyPauseAndResumeLevels)
{
    EXPECT_STREQ(GameStatus::GAMESTATUS_PAUSE, "Pause");
    EXPECT_STREQ(GameStatus::GAMESTATUS_RESUME, "Resume");
    auto status = runtime::make<GameStatus>(context);
    // An event delivered before a listener is set is dropped and not replayed later.
    deliverStatus("GameStatus", "Pause");
    Calls calls;
    status->SetListenGameStatus(calls.callback());
    deliverStatus("GameStatus", "Resume");
    // The right level under the wrong code is ignored.
    deliverStatus("KeyDownEvent", "Pause");
    ASSERT_EQ(calls.received.size(), 1u);
    EXPECT_EQ(calls.received[0][0].toString(), "Resume");
    // GameStatus never calls native code.
    EXPECT_EQ(nativeStub.callCount, 0u);
}

TEST_F(FeatureObjects, AdPassesAnyPositionUnchanged)
{
    EXPECT_EQ(Ad::AD_POSITION_LEFT_TOP, 0);
    EXPECT_EQ(Ad::AD_POSITION_CENTER_TOP, 1);
    EXPECT_EQ(Ad::AD_POSITION_RIGHT_TOP, 2);
    EXPECT_EQ(Ad::AD_POSITION_LEFT_BOTTOM, 3);
    EXPECT_EQ(Ad::AD_POSITION_CENTER_BOTTOM, 4);
    EXPECT_EQ(Ad::AD_POSITION_RIGHT_BOTTOM, 5);

    auto ad = runtime::make<Ad>(context);
    ad->SetAdPosition(Ad::AD_POSITION_CENTER_BOTTOM);
    // Positions are sent as unsigned integers, exactly as given.
    EXPECT_EQ(nativeStubLastCallOf("ad_SetAdPosition")->readValues[0], 4u);
    // 7 is outside the named codes but goes through unchanged.
    ad->SetAdPosition(7);
    EXPECT_EQ(nativeStubLastCallOf("ad_SetAdPosition")->readValues[0], 7u);
    // A negative code reaches the native side, which cannot read it.
    ad->SetAdPosition(-1);
    EXPECT_EQ(nativeStubLastCallOf("ad_SetAdPosition")->readResults[0], NATIVE_TYPE_MISMATCH);
    ad->showFullAd();
    EXPECT_EQ(nativeStubLastCallOf("ad_showFullAd")->argc, 0u);
    EXPECT_EQ(nativeStubCallsOf("ad_SetAdPosition"), 3u);
}

TEST(FeatureObjectsWithoutContext, ListeningObjectsCannotBeMadeAndAdDoesNothing)
{
    // The four objects that listen for status events raise 1009 when made without a context.
    EXPECT_EQ(errorIDOf<runtime::TypeError>([] { runtime::make<GameCenter>(nullptr); }), 1009);
    EXPECT_EQ(errorIDOf<runtime::TypeError>([] { runtime::make<VirKeyManager>(nullptr); }), 1009);
    EXPECT_EQ(errorIDOf<runtime::TypeError>([] { runtime::make<UmUPF>(nullptr); }), 1009);
    EXPECT_EQ(errorIDOf<runtime::TypeError>([] { runtime::make<GameStatus>(nullptr); }), 1009);
    // Ad can be made without a context, and its calls return without raising.
    auto ad = runtime::make<Ad>(nullptr);
    ad->SetAdPosition(1);
    ad->showFullAd();
}
