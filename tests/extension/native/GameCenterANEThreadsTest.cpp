/*
 * Tests the leaderboard feature's script functions across its threads. Each test writes the
 * phone's GameKit and platform settings, launches, and creates an extension context whose
 * initializer makes the feature and signs the player in. A report or leaderboard request passes
 * from the script call to the service's worker and the store's writer. The alerts and screens that
 * result come back through the main-thread queue, so tests call settle() before checking alerts,
 * stored scores or the presented board. The start-up fixture goes through the extension's own
 * registration with the game config switch replaced, and restores the compiled config on
 * tear-down.
 */
#include "extension/native/Extensions/GameCenterANE.h"

#include "extension/native/ANExtension.h"
#include "extension/native/Extensions/GameConfig.h"

#include "ios/IosTestSupport.h"
#include "ios/MainThread.h"
#include "ios/Workers.h"
#include "ios/UIAlertView.h"
#include "ios/UIDevice.h"
#include "ios/gamekit/GKLeaderboardViewController.h"
#include "ios/gamekit/GKLocalPlayer.h"
#include "ios/gamekit/GameKitService.h"
#include "runtime/extension/ExtensionContext.h"
#include "runtime/player/MainThreadQueue.h"
#include "runtime/script/Errors.h"
#include "support/MainThreadPump.h"
#include "support/StoredScores.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <thread>
#include <vector>

using namespace ios;
using native::GameCenterANE;
using runtime::Value;

namespace {

constexpr const char* extensionId = "test.gamecenter";
constexpr const char* board = "com.Kestrune.Trandle";

// An extension whose context holds only the leaderboard feature, made and
// signed in as the start-up sequence does.
std::shared_ptr<GameCenterANE> feature;
// Filled by the feature's registerFuncs and handed to the runtime as the context's functions;
// sized for the four GC_ functions.
FRENamedFunction_ table[4];

// Runs when a context for extensionId is created. The feature is kept in the file-level pointer so
// tests can query its sign-in and availability, and the count is taken from the feature rather
// than from the table's size.
void contextInitializer(void*, const uint8_t*, FREContext, uint32_t* count, const FRENamedFunction_** functions)
{
    feature = GameCenterANE::init();
    feature->authenticateLocalUser();
    feature->registerFuncs(table);
    *count = static_cast<uint32_t>(feature->getFunctionNum());
    *functions = table;
}

// Dropping the file's reference on dispose means each context starts with a newly made feature.
void contextFinalizer(FREContext)
{
    feature.reset();
}

// No extension-wide data is kept; only the context hooks matter.
void extensionInitializer(void** data, FREContextInitializer* init, FREContextFinalizer* fin)
{
    *data = nullptr;
    *init = contextInitializer;
    *fin = contextFinalizer;
}

void extensionFinalizer(void*) { }

class GameCenterThreadsTest : public IosTest {
protected:
    void SetUp() override
    {
        IosTest::SetUp();
        // Registered again on every SetUp, including the hand-made TearDown/SetUp pairs in the
        // table-driven test.
        registerNativeExtension(extensionId, extensionInitializer, extensionFinalizer);
    }
    void TearDown() override
    {
        // Disposing first runs contextFinalizer, so the feature is released before the base
        // tear-down; the queue is cleared last so work queued in one run cannot reach the next.
        if (context)
            context->dispose();
        context.reset();
        IosTest::TearDown();
        runtime::MainThreadQueue::instance().clear();
    }

    // Launches the phone with these leaderboard settings and creates the
    // extension context, which signs the player in.
    void start(const std::string& settings, const std::string& systemVersion = "6.0")
    {
        // Both settings files must exist before launch reads them. The version defaults to 6.0,
        // which the availability cases show as a version that has the service.
        std::filesystem::create_directories(configFolder());
        std::ofstream(configFolder() / "gamekit.json") << settings;
        std::ofstream(configFolder() / "platform.json") << R"({"systemVersion": ")" << systemVersion << R"("})";
        launch();
        context = runtime::ExtensionContext::createExtensionContext(extensionId, "");
        ASSERT_TRUE(context);
        // The start-up sign-in completes on the service's worker.
        Workers::joinAll();
    }

    Value call(const std::string& name, std::initializer_list<Value> args = {}) { return context->call(name, args); }

    // Runs the queue until the store's writer has nothing left and the
    // queue is empty.
    void settle()
    {
        // When there is no shared service, only the workers and the queue are settled.
        if (auto* service = GameKitService::shared()) {
            // The writer may be waiting for the main thread to show an
            // alert, so the queue runs while it finishes.
            std::thread waiter([service] { service->store().waitUntilIdle(); });
            // The flag thread joins the waiter and then sets idle, so the main thread can keep
            // pumping and poll a plain atomic instead of blocking in the join itself.
            std::atomic<bool> idle = false;
            std::thread flag([&] { waiter.join(); idle = true; });
            // Gives up pumping after 20 seconds; flag.join() still waits for the writer to finish.
            pumpUntil([&] { return idle.load(); }, std::chrono::seconds(20));
            flag.join();
        }
        // Workers are joined before draining, so whatever they queue for the main thread is run as
        // well.
        Workers::joinAll();
        runtime::MainThreadQueue::instance().drain();
    }

    // The alerts up and queued, as (title, message) pairs.
    std::vector<std::pair<std::string, std::string>> alerts()
    {
        std::vector<std::pair<std::string, std::string>> result;
        auto& app = *UIApplication::sharedApplication();
        // Dismissing the visible alert brings up the next queued one, so the loop collects every
        // alert in the order shown.
        while (auto alert = app.visibleAlert()) {
            result.emplace_back(alert->title(), alert->message());
            EXPECT_EQ(alert->numberOfButtons(), 1);
            EXPECT_EQ(alert->buttonTitleAtIndex(0), "OK");
            alert->dismissWithClickedButtonIndex(0, false);
        }
        return result;
    }

    std::shared_ptr<GKLeaderboardViewController> presentedBoard()
    {
        // Only a leaderboard controller presented modally over the game's root view controller
        // counts; anything else gives null.
        auto presented = UIApplication::sharedApplication()->gameViewController()->modalViewController();
        return std::dynamic_pointer_cast<GKLeaderboardViewController>(presented);
    }

    // Reads the scores back from leaderboard.sqlite3 in the data folder, in the order they were
    // stored.
    std::vector<int64_t> storedScores() { return ::storedScores(dataFolder() / "leaderboard.sqlite3"); }

    runtime::ExtensionContextPtr context;
};

// Report outcomes carry an empty title; only the sign-in alert has one.
const std::pair<std::string, std::string> reported { "", GameCenterANE::reportedMessage };
const std::pair<std::string, std::string> notReported { "", GameCenterANE::notReportedMessage };
const std::pair<std::string, std::string> signInAlert { GameCenterANE::signInAlertTitle, GameCenterANE::signInAlertMessage };

constexpr const char* signedIn = R"({"localPlayer": "signed-in"})";
constexpr const char* signInFails = R"({"localPlayer": "sign-in-fails"})";

}

TEST_F(GameCenterThreadsTest, TheLargestScoreIsReportedAndListedUnchanged)
{
    start(signedIn);
    // 4294967295 is the largest 32-bit unsigned value; it must come back from the store and the
    // board without wrapping or losing precision.
    EXPECT_TRUE(call("GC_commitScore", { Value(4294967295u) }).isNull());
    settle();
    EXPECT_EQ(alerts(), (std::vector { reported }));
    EXPECT_EQ(storedScores(), (std::vector<int64_t> { 4294967295 }));

    call("GC_showLeaderboard");
    settle();
    auto screen = presentedBoard();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->category(), board);
    ASSERT_EQ(screen->entries().size(), 1u);
    EXPECT_EQ(screen->entries()[0].value, 4294967295);
    // The single entry is the local player's own row.
    EXPECT_EQ(screen->localPlayerRow(), 0);
}

TEST_F(GameCenterThreadsTest, TwoQuickReportsEachEndInTheirOwnAlert)
{
    start(signedIn);
    call("GC_commitScore", { Value(1200u) });
    // The extra name argument does not stop the second report; both alerts appear and the scores
    // keep their call order.
    call("GC_commitScore", { Value(900u), Value("a leaderboard name") });
    settle();
    EXPECT_EQ(alerts(), (std::vector { reported, reported }));
    EXPECT_EQ(storedScores(), (std::vector<int64_t> { 1200, 900 }));
}

// "GC_showLeaderboard" answers true at once in every state; whatever it
// shows comes only after the call has returned.
TEST_F(GameCenterThreadsTest, ShowLeaderboardReturnsTrueFirstInEveryState)
{
    enum Then { Screen, SignInAlert, Nothing };
    struct Case {
        const char* name;
        const char* settings;
        const char* version;
        Then then;
    };
    // The version rows bracket the cut-off: 4.0 and 4.0.9 show nothing, while 4.1 and 4.10 show
    // the screen.
    const Case cases[] = {
        { "signed in", signedIn, "6.0", Screen },
        { "signed out", signInFails, "6.0", SignInAlert },
        { "service absent", R"({"leaderboardService": "absent"})", "6.0", Nothing },
        { "version 4.0", signedIn, "4.0", Nothing },
        { "version 4.0.9", signedIn, "4.0.9", Nothing },
        { "version 4.1", signedIn, "4.1", Screen },
        { "version 4.10", signedIn, "4.10", Screen },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.settings, c.version);
        Value result = call("GC_showLeaderboard", { Value("ignored") });
        EXPECT_TRUE(result.isBoolean() && result.toBoolean());
        // Checked before settle: neither the screen nor an alert may appear while the call itself
        // runs.
        EXPECT_FALSE(presentedBoard());
        EXPECT_EQ(UIApplication::sharedApplication()->alertCount(), 0u);
        settle();
        EXPECT_EQ(bool(presentedBoard()), c.then == Screen);
        std::vector<std::pair<std::string, std::string>> expected;
        if (c.then == SignInAlert)
            expected.push_back(signInAlert);
        EXPECT_EQ(alerts(), expected);
        // Each case needs a fresh phone and context, so the fixture is torn down and set up by
        // hand; the last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(GameCenterThreadsTest, DoneTakesTheScreenDown)
{
    start(signedIn);
    call("GC_showLeaderboard");
    settle();
    auto screen = presentedBoard();
    ASSERT_TRUE(screen);
    // The screen comes down at once on Done, with no settle needed.
    screen->doneButton()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_FALSE(presentedBoard());
}

TEST_F(GameCenterThreadsTest, APlayerSignedInLaterThroughTheNoticeReportsWithoutARestart)
{
    start(signInFails);
    EXPECT_FALSE(feature->userAuthenticated());
    call("GC_commitScore", { Value(500u) });
    settle();
    // A report made while signed out only gives the sign-in alert and stores nothing.
    EXPECT_EQ(alerts(), (std::vector { signInAlert }));
    EXPECT_TRUE(storedScores().empty());

    // The feature follows the platform's sign-in; the change reaches it on a worker, hence the
    // join before checking.
    GKLocalPlayer::localPlayer()->signInThroughPlatform();
    Workers::joinAll();
    EXPECT_TRUE(feature->userAuthenticated());
    call("GC_commitScore", { Value(700u) });
    settle();
    EXPECT_EQ(alerts(), (std::vector { reported }));
    EXPECT_EQ(storedScores(), (std::vector<int64_t> { 700 }));

    // Signing out is followed the same way.
    GKLocalPlayer::localPlayer()->signOutThroughPlatform();
    Workers::joinAll();
    EXPECT_FALSE(feature->userAuthenticated());
}

TEST_F(GameCenterThreadsTest, AStoreThatCannotBeWrittenGivesTheFailureAlertAndKeepsEarlierScores)
{
    start(signedIn);
    call("GC_commitScore", { Value(100u) });
    settle();
    EXPECT_EQ(alerts(), (std::vector { reported }));

    // A second connection holding an exclusive transaction locks the file, so the writer's insert
    // fails. The lock is kept until after settle so that the failure alert is the one raised.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((dataFolder() / "leaderboard.sqlite3").c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    call("GC_commitScore", { Value(200u) });
    settle();
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(alerts(), (std::vector { notReported }));
    // The score written before the lock is still there.
    EXPECT_EQ(storedScores(), (std::vector<int64_t> { 100 }));
}

TEST_F(GameCenterThreadsTest, ScoresOutliveARestartAndADamagedStoreIsReplaced)
{
    std::filesystem::create_directories(dataFolder());
    // A file that is not a database: the store sets it aside under a leaderboard.damaged- name and
    // starts a new one.
    std::ofstream(dataFolder() / "leaderboard.sqlite3") << "this is not a database";
    start(signedIn);
    call("GC_commitScore", { Value(4242u) });
    settle();
    EXPECT_EQ(alerts(), (std::vector { reported }));
    bool setAside = false;
    for (auto& entry : std::filesystem::directory_iterator(dataFolder()))
        setAside |= entry.path().filename().string().starts_with("leaderboard.damaged-");
    EXPECT_TRUE(setAside);

    // The game ends and starts again on the same folders.
    context->dispose();
    context.reset();
    UIApplication::terminate();
    start(signedIn);
    call("GC_showLeaderboard");
    settle();
    ASSERT_TRUE(presentedBoard());
    ASSERT_EQ(presentedBoard()->entries().size(), 1u);
    EXPECT_EQ(presentedBoard()->entries()[0].value, 4242);
}

// A score that is not a whole number from 0 to 4294967295, or none, does
// nothing: no report, no alert.
TEST_F(GameCenterThreadsTest, AScoreThatIsNoUnsignedWholeNumberDoesNothing)
{
    start(signedIn);
    // Negative, fractional, NaN, one past the largest value, a string and null, each of which must
    // be ignored.
    const std::vector<Value> bad = {
        Value(-1), Value(1.5), Value(std::numeric_limits<double>::quiet_NaN()), Value(4294967296.0),
        Value("100"), Value(Value::null),
    };
    for (const Value& score : bad)
        EXPECT_TRUE(call("GC_commitScore", { score }).isNull()) << score.toString();
    // A missing score, GC_login and GC_dispose likewise return null and raise no alert.
    EXPECT_TRUE(call("GC_commitScore").isNull());
    EXPECT_TRUE(call("GC_login").isNull());
    EXPECT_TRUE(call("GC_dispose").isNull());
    settle();
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(storedScores().empty());
    // Whole Numbers read as they are.
    call("GC_commitScore", { Value(0.0) });
    call("GC_commitScore", { Value(4294967295.0) });
    settle();
    EXPECT_EQ(storedScores(), (std::vector<int64_t> { 0, 4294967295 }));
}

// Availability is asked anew on each call; the sign-in state is followed
// only when the service was there at the start.
TEST_F(GameCenterThreadsTest, AvailabilityIsAskedOnEachCall)
{
    start(signedIn);
    EXPECT_TRUE(feature->gameCenterAvailable());
    // Lowering the version after start makes both calls do nothing, so availability is not fixed
    // at start-up.
    UIDevice::currentDevice().setSystemVersion("4.0");
    call("GC_commitScore", { Value(10u) });
    call("GC_showLeaderboard");
    settle();
    EXPECT_TRUE(alerts().empty());
    EXPECT_FALSE(presentedBoard());
    EXPECT_TRUE(storedScores().empty());
    UIDevice::currentDevice().setSystemVersion("6.0");
    call("GC_commitScore", { Value(10u) });
    settle();
    EXPECT_EQ(alerts(), (std::vector { reported }));
}

TEST_F(GameCenterThreadsTest, WithoutTheServiceAtStartNoSignInIsFollowed)
{
    start(R"({"leaderboardService": "absent", "localPlayer": "signed-out"})");
    EXPECT_FALSE(feature->gameCenterAvailable());
    EXPECT_FALSE(GKLocalPlayer::localPlayer()->isAuthenticated());
    // With the service absent at start, the platform's sign-in never reaches the feature.
    GKLocalPlayer::localPlayer()->signInThroughPlatform();
    Workers::joinAll();
    EXPECT_FALSE(feature->userAuthenticated());
}

TEST_F(GameCenterThreadsTest, TheStartUpSignInCompletesThroughTheWorker)
{
    start(R"({"localPlayer": "signed-out"})");
    // Even starting signed out, the start-up authenticateLocalUser signs the player in once the
    // worker has finished.
    EXPECT_TRUE(feature->userAuthenticated());
    EXPECT_TRUE(GKLocalPlayer::localPlayer()->isAuthenticated());
}

// The leaderboard's step of the extension's start-up: with the switch on,
// the object is made, signs the player in at once and adds its four
// functions at the end of the table; with the switch at 2 it is left out.
class GameCenterStartUpThreadsTest : public GameCenterThreadsTest {
protected:
    void SetUp() override
    {
        GameCenterThreadsTest::SetUp();
        // Sets up the extension's own registration on top of the test extension registered by the
        // base.
        native::ANExtension::registerExtension();
    }
    void TearDown() override
    {
        GameCenterThreadsTest::TearDown();
        // Puts the compiled config back so later tests see the real switch.
        native::replaceGameConfigForTesting(std::nullopt);
    }

    void startGame(int useGameCenter)
    {
        // Copies the compiled config and changes only the switch.
        native::GameConfigTable config = native::compiledGameConfig();
        config.useGameCenter = useGameCenter;
        native::replaceGameConfigForTesting(config);
        std::filesystem::create_directories(configFolder());
        // The player starts signed out, so only the feature's own start-up sign-in can
        // authenticate it.
        std::ofstream(configFolder() / "gamekit.json") << R"({"localPlayer": "signed-out"})";
        launch();
        context = runtime::ExtensionContext::createExtensionContext(native::ANExtension::extensionId, "");
        ASSERT_TRUE(context);
        Workers::joinAll();
    }
};

TEST_F(GameCenterStartUpThreadsTest, TheSwitchOnAddsTheSignedInFeatureLast)
{
    startGame(1);
    const auto* list = native::ANExtension::delegateList();
    ASSERT_TRUE(list && !list->empty());
    // The feature must be the last delegate added.
    auto gameCenter = std::dynamic_pointer_cast<GameCenterANE>(list->back());
    ASSERT_TRUE(gameCenter);
    EXPECT_TRUE(gameCenter->userAuthenticated());

    uint32_t count = native::ANExtension::functionNum();
    ASSERT_GE(count, 4u);
    const FRENamedFunction_* table = native::ANExtension::functionTable();
    const char* names[] = { "GC_dispose", "GC_login", "GC_commitScore", "GC_showLeaderboard" };
    for (int i = 0; i < 4; ++i) {
        // The feature's entries are the table's last four; with a count of 10 they are entries 6
        // to 9.
        const FRENamedFunction_& entry = table[count - 4 + i];
        EXPECT_STREQ(reinterpret_cast<const char*>(entry.name), names[i]);
        // Each entry's function data points at the feature object itself.
        EXPECT_EQ(entry.functionData, gameCenter.get());
    }
    call("GC_commitScore", { Value(31u) });
    settle();
    EXPECT_EQ(alerts(), (std::vector { reported }));
}

TEST_F(GameCenterStartUpThreadsTest, TheSwitchAtTwoLeavesTheFeatureOut)
{
    startGame(2);
    // rfind from position 0 only matches a GC_ prefix, so no name in the table may start with it.
    for (const auto* entry = native::ANExtension::functionTable();
         entry != native::ANExtension::functionTable() + native::ANExtension::functionNum(); ++entry)
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(entry->name)).rfind("GC_", 0), std::string::npos);
    // An unregistered function name throws ScriptError.
    EXPECT_THROW(call("GC_showLeaderboard"), runtime::ScriptError);
    // Nobody asked the player to sign in.
    EXPECT_FALSE(GKLocalPlayer::localPlayer()->isAuthenticated());
}
