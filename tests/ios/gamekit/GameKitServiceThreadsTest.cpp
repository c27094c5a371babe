/*
 * Checks GameKitService: settings read from a JSON config file, the local player's sign-in, the
 * GameKit classes it makes findable by name, and score reports stored through its
 * LeaderboardStore. Sign-ins and reports complete on worker threads, so authenticate and report
 * block the test thread on a std::promise that the completion handler fulfils. authenticate also
 * records authentication-change notices, with their threads, under a mutex it shares with its
 * observer. The fixture's destructor joins the workers before stopping the service and dropping
 * observers, so jobs still running finish first. Each test starts the service with the settings it
 * needs.
 */
#include "ios/NSClassRegistry.h"
#include "ios/NSNotificationCenter.h"
#include "ios/Workers.h"
#include "ios/gamekit/GKError.h"
#include "ios/gamekit/GKLocalPlayer.h"
#include "ios/gamekit/GKScore.h"
#include "ios/gamekit/GameKitService.h"

#include "ios/gamekit/TempDataFolder.h"
#include "runtime/script/Log.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <vector>

using namespace ios;
using gamekit_test::TempDataFolder;

namespace {

using Start = GameKitSettings::LocalPlayer;

class GameKitServiceThreadsTest : public ::testing::Test {
protected:
    ~GameKitServiceThreadsTest() override
    {
        Workers::joinAll();
        GameKitService::stop();
        NSNotificationCenter::defaultCenter().removeAllObservers();
    }

    // Only the local player's start and the display name differ from the settings' defaults.
    GameKitService& start(Start localPlayer, std::string displayName = "")
    {
        GameKitSettings settings;
        settings.localPlayer = localPlayer;
        settings.displayName = std::move(displayName);
        return GameKitService::start(settings);
    }

    // The service's config and data lookups land in this folder, as the settings and store-file
    // tests rely on.
    TempDataFolder folder;
};

// What one sign-in did: its error, the thread its handler ran on, and the
// notices seen by then with the thread each came on.
struct SignIn {
    NSErrorPtr error;
    std::thread::id handlerThread;
    std::vector<std::thread::id> notices;
};

SignIn authenticate(GKLocalPlayer& player)
{
    // Both lambdas share the list and its mutex through shared pointers, since the observer may
    // run on another thread while the handler reads the list.
    auto notices = std::make_shared<std::vector<std::thread::id>>();
    auto mutex = std::make_shared<std::mutex>();
    // Only the address of observer is used, as the key that removes it again.
    int observer;
    NSNotificationCenter::defaultCenter().addObserver(
        &observer,
        [notices, mutex](const NSNotification&) {
            std::lock_guard lock(*mutex);
            notices->push_back(std::this_thread::get_id());
        },
        GKPlayerAuthenticationDidChangeNotificationName);
    std::promise<SignIn> done;
    player.authenticateWithCompletionHandler([&done, notices, mutex](NSErrorPtr error) {
        SignIn result { error, std::this_thread::get_id(), {} };
        {
            std::lock_guard lock(*mutex);
            // Copying under the lock keeps exactly the notices that arrived before the handler
            // ran.
            result.notices = *notices;
        }
        done.set_value(result);
    });
    // The handler captures done by reference; blocking here keeps done alive until the handler has
    // set it.
    SignIn result = done.get_future().get();
    // Removing the observer stops later sign-ins in the same test from adding notices to a list
    // nobody reads.
    NSNotificationCenter::defaultCenter().removeObserver(&observer);
    return result;
}

NSErrorPtr report(int64_t value, std::string category = "com.Kestrune.Trandle")
{
    std::promise<NSErrorPtr> done;
    GKScore score(std::move(category));
    score.setValue(value);
    score.reportScoreWithCompletionHandler([&](NSErrorPtr error) { done.set_value(error); });
    return done.get_future().get();
}

}

TEST_F(GameKitServiceThreadsTest, SettingsComeFromTheConfigFolderAndBadValuesKeepTheDefaults)
{
    struct Case {
        const char* json;
        bool present;
        Start localPlayer;
        const char* displayName;
        const char* complaint;
    };
    // Defaults are present, SignedIn and an empty name. A bad value keeps the default only for its
    // own setting, as maybe does for localPlayer, while an array or cut-off JSON discards the
    // whole file. The cut-off text is 16 characters long, so the fault sits at column 17, just
    // past its end.
    const Case cases[] = {
        { R"({"leaderboardService": "absent", "localPlayer": "sign-in-fails", "displayName": "Ann"})", false,
          Start::SignInFails, "Ann", nullptr },
        { R"({"localPlayer": "signed-out"})", true, Start::SignedOut, "", nullptr },
        { R"({"localPlayer": "maybe"})", true, Start::SignedIn, "", "localPlayer: should be" },
        { R"({"leaderboardService": false})", true, Start::SignedIn, "", "leaderboardService: should be" },
        { R"({"displayName": 7})", true, Start::SignedIn, "", "displayName: should be a text" },
        { R"([1, 2])", true, Start::SignedIn, "", "$: should be a JSON object of settings, not an array; using the defaults of" },
        { R"({"localPlayer": )", true, Start::SignedIn, "", "line 1, column 17: not valid JSON" },
    };
    std::filesystem::path file = folder.path() / "config" / "trandle" / "gamekit.json";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        gamekit_test::writeFile(file, c.json);
        runtime::LogCapture log;
        GameKitSettings settings = GameKitSettings::load();
        EXPECT_EQ(settings.present, c.present);
        EXPECT_EQ(settings.localPlayer, c.localPlayer);
        EXPECT_EQ(settings.displayName, c.displayName);
        if (c.complaint) {
            ASSERT_EQ(log.lines().size(), 1u);
            // The complaint line names the config file as well as the fault.
            EXPECT_NE(log.lines()[0].find(file.string()), std::string::npos) << log.lines()[0];
            EXPECT_NE(log.lines()[0].find(c.complaint), std::string::npos) << log.lines()[0];
        } else {
            EXPECT_TRUE(log.lines().empty());
        }
    }
}

TEST_F(GameKitServiceThreadsTest, TheShippedSettingsSignThePlayerInUnderTheLoginName)
{
    GameKitService& service = GameKitService::startFromSettings();
    EXPECT_TRUE(service.settings().present);
    ASSERT_NE(GKLocalPlayer::localPlayer(), nullptr);
    EXPECT_TRUE(GKLocalPlayer::localPlayer()->isAuthenticated());
    EXPECT_EQ(GKLocalPlayer::localPlayer()->alias(), GameKitService::loginName());
    EXPECT_EQ(service.store().file(), folder.store());
}

TEST_F(GameKitServiceThreadsTest, TheServiceClassesAreFoundByNameOnlyWhenPresent)
{
    GameKitSettings settings;
    settings.present = false;
    GameKitService::start(settings);
    EXPECT_EQ(NSClassFromString("GKLocalPlayer"), nullptr);
    settings.present = true;
    // Starting again without stop replaces the settings, and the class is then found by name.
    GameKitService::start(settings);
    EXPECT_NE(NSClassFromString("GKLocalPlayer"), nullptr);
    GameKitService::stop();
    // Stopping clears the local player.
    EXPECT_EQ(GKLocalPlayer::localPlayer(), nullptr);
}

// Sign-in completes on the service's worker; a change of state posts the
// notice there first.
TEST_F(GameKitServiceThreadsTest, SignInCompletesOnTheWorkerAfterItsNotice)
{
    struct Case {
        Start start;
        bool errorExpected;
        size_t noticesExpected;
        bool signedInAfter;
    };
    // SignedIn is already in, so no state changes and no notice comes; SignedOut signs in and
    // posts one notice; SignInFails returns NotAuthenticated, posts none and stays out.
    const Case cases[] = {
        { Start::SignedIn, false, 0, true },
        { Start::SignedOut, false, 1, true },
        { Start::SignInFails, true, 0, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.start));
        start(c.start);
        auto player = GKLocalPlayer::localPlayer();
        EXPECT_EQ(player->isAuthenticated(), c.start == Start::SignedIn);
        SignIn result = authenticate(*player);
        EXPECT_EQ(result.error != nullptr, c.errorExpected);
        if (result.error) {
            EXPECT_EQ(result.error->domain, GKErrorDomain);
            EXPECT_EQ(result.error->code, GKErrorNotAuthenticated);
        }
        // The handler never runs on the test thread, which is blocked on the promise.
        EXPECT_NE(result.handlerThread, std::this_thread::get_id());
        ASSERT_EQ(result.notices.size(), c.noticesExpected);
        if (c.noticesExpected) {
            EXPECT_EQ(result.notices[0], result.handlerThread);
        }
        EXPECT_EQ(player->isAuthenticated(), c.signedInAfter);
        // Joining before the next case lets this service's jobs finish before start replaces it.
        Workers::joinAll();
    }
}

TEST_F(GameKitServiceThreadsTest, APlayerWhoseSignInFailedCanSignInThroughThePlatformLater)
{
    start(Start::SignInFails);
    auto player = GKLocalPlayer::localPlayer();
    ASSERT_NE(authenticate(*player).error, nullptr);
    std::promise<std::thread::id> notice;
    int observer;
    NSNotificationCenter::defaultCenter().addObserver(
        &observer, [&](const NSNotification& n) {
            EXPECT_EQ(n.object, player.get());
            notice.set_value(std::this_thread::get_id());
        },
        GKPlayerAuthenticationDidChangeNotificationName);
    player->signInThroughPlatform();
    // The notice comes on another thread; the future blocks until it has.
    EXPECT_NE(notice.get_future().get(), std::this_thread::get_id());
    EXPECT_TRUE(player->isAuthenticated());
    NSNotificationCenter::defaultCenter().removeObserver(&observer);
}

TEST_F(GameKitServiceThreadsTest, ScoresAreStoredForTheSignedInPlayerUnderTheirDisplayName)
{
    GameKitService& service = start(Start::SignedIn, "Ann the Brave");
    EXPECT_EQ(report(4294967295), nullptr);
    auto listing = service.store().bestPlayers("com.Kestrune.Trandle");
    ASSERT_EQ(listing.entries.size(), 1u);
    EXPECT_EQ(listing.entries[0].value, 4294967295);
    EXPECT_EQ(listing.entries[0].alias, "Ann the Brave");
    // The player ID is the login name, while the alias is the display name given to start.
    EXPECT_EQ(listing.entries[0].playerID, GameKitService::loginName());
}

TEST_F(GameKitServiceThreadsTest, AReportIsRefusedOnTheWorkerWhenItCannotBeStored)
{
    // Three refusals, each through the completion handler: a failed sign-in gives
    // NotAuthenticated, an empty category GameUnrecognized, and a stopped service Unknown.
    start(Start::SignInFails);
    NSErrorPtr error = report(10);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, GKErrorNotAuthenticated);

    start(Start::SignedIn);
    error = report(10, "");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, GKErrorGameUnrecognized);

    GameKitService::stop();
    error = report(10);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, GKErrorUnknown);
}
