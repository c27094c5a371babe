// The native half's entry points, configuration and pause notices through
// the runtime's extension mechanism.
#include "extension/native/ANExtension.h"
#include "extension/native/Extensions/GameConfig.h"
#include "extension/native/Extensions/GameStatus.h"
#include "extension/native/Extensions/VirtualKeyPad.h"

#include "ios/UIApplication.h"

#include "runtime/events/StatusEvent.h"
#include "runtime/extension/ExtensionContext.h"
#include "runtime/player/MainThreadQueue.h"
#include "runtime/script/Errors.h"
#include "runtime/script/ScriptWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

using namespace runtime;

namespace {

// Each test gets its own config and data folders, named by the process id under the temp
// directory, a launched phone application and the registered extension.
class NativeHalf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The analytics client writes to the data folder.
        home = std::filesystem::temp_directory_path() / ("trandle-native-" + std::to_string(::getpid()));
        ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        ios::UIApplication::launch(ios::UIUserInterfaceIdiomPhone);
        native::ANExtension::registerExtension();
    }
    void TearDown() override
    {
        // Restoring the compiled configuration keeps one test's replacement table from reaching
        // the next test.
        native::replaceGameConfigForTesting(std::nullopt);
        ios::UIApplication::terminate();
        // Clearing the queue drops undelivered notices, so they cannot run during a later test.
        MainThreadQueue::instance().clear();
        std::filesystem::remove_all(home);
    }

    std::filesystem::path home;

    // Collects the function table's names in order; the null check yields an empty list once a
    // dispose has freed the table.
    static std::vector<std::string> tableNames()
    {
        std::vector<std::string> names;
        const FRENamedFunction_* table = native::ANExtension::functionTable();
        for (uint32_t i = 0; table && i < native::ANExtension::functionNum(); ++i)
            names.emplace_back(reinterpret_cast<const char*>(table[i].name));
        return names;
    }

    // The status events that reach a context, as "code level".
    static std::shared_ptr<std::vector<std::string>> listen(const ExtensionContextPtr& context)
    {
        auto seen = std::make_shared<std::vector<std::string>>();
        context->addEventListener(StatusEvent::STATUS, closure([seen](StatusEvent& e) { seen->push_back(e.code() + " " + e.level()); }));
        return seen;
    }
};

}

TEST_F(NativeHalf, TheConfigurationHasTheStatedForms)
{
    EXPECT_EQ(native::getGameScreenOrientation(), 0);
    EXPECT_TRUE(std::regex_match(native::getUmengAppkey().value_or(""), std::regex("[0-9a-f]{24}")));
    EXPECT_TRUE(std::regex_match(native::getAdwhirlAppkey().value_or(""), std::regex("[a-z0-9]{2}[0-9a-f]{13}")));
    EXPECT_TRUE(std::regex_match(native::getAdmobFullScreenId().value_or(""), std::regex("[a-z0-9]{2}[0-9a-f]{13}")));
    EXPECT_EQ(native::getLeaderBoardId(), "com.Kestrune.Trandle");
    EXPECT_FALSE(native::getRevMobAppId());
    EXPECT_EQ(native::isUseGameCenter(), 1);
    EXPECT_EQ(native::isUseKeyPad(), 1);

    // A default table with its leader board cleared and the keypad turned off; replacing with
    // nullopt brings back the compiled values.
    native::GameConfigTable table;
    table.leaderBoardId = std::nullopt;
    table.useKeyPad = 0;
    native::replaceGameConfigForTesting(table);
    EXPECT_FALSE(native::getLeaderBoardId());
    EXPECT_EQ(native::isUseKeyPad(), 0);
    native::replaceGameConfigForTesting(std::nullopt);
    EXPECT_EQ(native::getLeaderBoardId(), "com.Kestrune.Trandle");
}

TEST_F(NativeHalf, TheTableFollowsTheListOrderAndShortensWithAFeatureSwitchedOff)
{
    auto context = ExtensionContext::createExtensionContext("com.air.native", "");
    ASSERT_TRUE(context);
    // Ten entries come from the four delegates counted just below, in list order.
    EXPECT_EQ(tableNames(), (std::vector<std::string> { "ad_SetAdPosition", "ad_showFullAd", "ShowFeaturedGame",
                                                        "vk_ShowVirKeyBoard", "vk_HideVirKeyBoard", "vk_Dispose",
                                                        "GC_dispose", "GC_login", "GC_commitScore", "GC_showLeaderboard" }));
    EXPECT_EQ(native::ANExtension::delegateList()->size(), 4u);
    // Every entry carries the object that contributed it.
    const FRENamedFunction_* table = native::ANExtension::functionTable();
    // Entries 3 and 5 are both keypad functions and share one object; entry 6, a game-centre
    // function, carries another.
    EXPECT_EQ(table[3].functionData, table[5].functionData);
    EXPECT_NE(table[3].functionData, table[6].functionData);
    EXPECT_TRUE(context->call("vk_ShowVirKeyBoard").isNull());

    // Disposing the only context frees the delegate list and empties the function table.
    context->dispose();
    EXPECT_FALSE(native::ANExtension::delegateList());
    EXPECT_EQ(native::ANExtension::functionNum(), 0u);
    EXPECT_FALSE(native::ANExtension::functionTable());

    native::GameConfigTable table2 = native::compiledGameConfig();
    // A useGameCenter value of 2 leaves out the four game-centre functions: 10 - 4 = 6 entries,
    // ending at "vk_Dispose".
    table2.useGameCenter = 2;
    native::replaceGameConfigForTesting(table2);
    auto second = ExtensionContext::createExtensionContext("com.air.native", "");
    ASSERT_TRUE(second);
    EXPECT_EQ(native::ANExtension::functionNum(), 6u);
    EXPECT_EQ(tableNames().back(), "vk_Dispose");
    try {
        // Calling a name missing from the table throws a ScriptError with id 3500.
        second->call("GC_commitScore", { Value(5) });
        ADD_FAILURE() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.errorID(), 3500);
    }
}

TEST_F(NativeHalf, PauseNoticesGoToTheFirstContextOnly)
{
    // There is no notifier before a context is made.
    EXPECT_EQ(native::GameStatus::Instance(), nullptr);
    auto first = ExtensionContext::createExtensionContext("com.air.native", "");
    auto second = ExtensionContext::createExtensionContext("com.air.native", "");
    ASSERT_TRUE(first && second);
    // The second context has a table of its own, and the first keeps its
    // functions.
    EXPECT_EQ(native::ANExtension::functionNum(), 10u);
    EXPECT_TRUE(first->call("vk_HideVirKeyBoard").isNull());
    auto firstSeen = listen(first);
    auto secondSeen = listen(second);
    native::GameStatus* status = native::GameStatus::Instance();
    ASSERT_TRUE(status);
    // A notifier made by hand for the second context does not take over.
    native::GameStatus::initWithFREObject(native::GameStatus::Instance()->context());
    EXPECT_EQ(native::GameStatus::Instance(), status);
    status->Pause();
    status->Resume();
    // Pause and Resume are queued, and listeners hear them only when the queue is drained.
    EXPECT_TRUE(firstSeen->empty()) << "queued, not delivered in place";
    MainThreadQueue::instance().drain();
    EXPECT_EQ(*firstSeen, (std::vector<std::string> { "GameStatus Pause", "GameStatus Resume" }));
    EXPECT_TRUE(secondSeen->empty());
    // Gone, the first context drops the notices quietly; the second keeps
    // its objects and functions.
    first->dispose();
    // After its dispose, the first context still has Pause queued for it, but its list stays at
    // the two earlier notices.
    status->Pause();
    MainThreadQueue::instance().drain();
    EXPECT_EQ(firstSeen->size(), 2u);
    EXPECT_TRUE(secondSeen->empty());
    EXPECT_EQ(native::ANExtension::delegateList()->size(), 4u);
    EXPECT_TRUE(second->call("vk_HideVirKeyBoard").isNull());
}

// Within one run the keys and the pause notifier outlive the contexts; the
// run's end releases them with everything else, and the next run starts
// as the first did.
TEST_F(NativeHalf, TheRunsEndReleasesWhatTheNativeHalfHolds)
{
    auto first = ExtensionContext::createExtensionContext("com.air.native", "");
    auto second = ExtensionContext::createExtensionContext("com.air.native", "");
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(native::VirtualKeyPad::keyList());
    // With two contexts made, the keypad holds 6 keys; the fresh run further down, with one
    // context, holds 3.
    EXPECT_EQ(native::VirtualKeyPad::keyList()->size(), 6u);
    second->call("vk_ShowVirKeyBoard");
    // Counts VirtualKeyView subviews of the game view, which shows whether the keys are on screen.
    auto keysShown = [] {
        int n = 0;
        for (auto& view : ios::UIApplication::sharedApplication()->gameViewController()->view()->subviews())
            n += dynamic_cast<native::VirtualKeyView*>(view.get()) != nullptr;
        return n;
    };
    EXPECT_EQ(keysShown(), 6);
    ASSERT_TRUE(native::GameStatus::Instance());
    // The context that was notified is kept so the test can show that the next run notifies a
    // different one.
    FREContext firstNotified = native::GameStatus::Instance()->context();

    // Ending the script world clears the keys, the notifier, the delegates and the table.
    ScriptWorld::end();
    EXPECT_FALSE(native::VirtualKeyPad::keyList());
    EXPECT_FALSE(native::VirtualKeyPad::isEnabled());
    EXPECT_EQ(keysShown(), 0);
    EXPECT_EQ(native::GameStatus::Instance(), nullptr);
    EXPECT_FALSE(native::ANExtension::delegateList());
    EXPECT_EQ(native::ANExtension::functionNum(), 0u);

    // A fresh run registers the extension again before it makes a context.
    native::ANExtension::registerExtension();
    auto next = ExtensionContext::createExtensionContext("com.air.native", "");
    ASSERT_TRUE(next);
    EXPECT_EQ(native::VirtualKeyPad::keyList()->size(), 3u);
    ASSERT_TRUE(native::GameStatus::Instance());
    EXPECT_NE(native::GameStatus::Instance()->context(), firstNotified);
    auto seen = listen(next);
    native::GameStatus::Instance()->Pause();
    MainThreadQueue::instance().drain();
    EXPECT_EQ(*seen, std::vector<std::string> { "GameStatus Pause" });
}
