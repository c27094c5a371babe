/*
 * Tests GameSettings::load, which reads a defaults file it is given and then the user's file at
 * trandle/settings.json under XDG_CONFIG_HOME, whose "portal" address overrides the default. A
 * fault in the user's file is logged as one line naming the file and the fault, and the defaults
 * are used. A missing or invalid defaults file fails the load and leaves the settings as they
 * were. load returns a result that tests true on success and carries a message.
 */
#include "game/GameSettings.h"

#include "runtime/script/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

class GameSettingsTest : public ::testing::Test {
protected:
    // Pointing XDG_CONFIG_HOME at the temp folder keeps any real user file out of the tests.
    void SetUp() override { ::setenv("XDG_CONFIG_HOME", (folder.path() / "config").c_str(), 1); }

    std::filesystem::path writeUserFile(const std::string& text) { return folder.write("config/trandle/settings.json", text); }

    const std::filesystem::path shipped = std::filesystem::path(TRANDLE_SOURCE_DIR) / "assets" / "game" / "settings.json";
    TempFolder folder;
};

}

TEST_F(GameSettingsTest, TheShippedDefaultIsOurOwnPortalAndTheUsersFileOverridesIt)
{
    GameSettings settings;
    ASSERT_TRUE(settings.load(shipped)) << settings.load(shipped).message();
    EXPECT_EQ(settings.portal(), "https://play.trandle.example/");

    // Accepted addresses include a bare one-letter host, http as well as https, and a user, a port
    // and a query.
    for (const char* address : { "http://games.trandle.example/play", "http://a", "https://me@a.example:8080?x" }) {
        writeUserFile(std::string(R"({ "portal": ")") + address + "\" }");
        auto loaded = settings.load(shipped);
        ASSERT_TRUE(loaded) << loaded.message();
        EXPECT_EQ(settings.portal(), address);
    }
}

// A broken user's file is said in one line and the defaults serve, as with
// every other settings file; the game is not stopped for it.
TEST_F(GameSettingsTest, ABrokenUsersFileIsSaidInOneLineAndTheDefaultsServe)
{
    struct Case {
        const char* text;
        const char* fault;
    };
    // Each case pairs a broken user file with a fragment expected in the logged line: malformed
    // JSON, a wrong top-level type, an unknown key, a wrong value type, or an address with a
    // non-http scheme, a space, no host or an empty host.
    const Case cases[] = {
        { "{ \"portal\": ", "line 1, column 13: not valid JSON" },
        { "[1]", "$: should be a JSON object of settings, not an array" },
        { R"({ "portl": "https://a.example/" })", "$.portl: unknown setting; the known one is \"portal\"" },
        { R"({ "portal": 5 })", "$.portal: must be a text, an http or https address, not 5" },
        { R"({ "portal": "file:///etc/passwd" })", "$.portal: \"file:///etc/passwd\" is not an http or https address" },
        { R"({ "portal": "https://a.example/ --flag" })", "is not an http or https address" },
        { R"({ "portal": "https://" })", "is not an http or https address" },
        { R"({ "portal": "https:///play" })", "is not an http or https address" },
        { R"({ "portal": "http://user@:80/" })", "is not an http or https address" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameSettings settings;
        // Setting a portal first shows that a failed user file yields the default, not the earlier
        // value.
        settings.setPortal("https://before.example/");
        auto user = writeUserFile(c.text);
        runtime::LogCapture log;
        auto loaded = settings.load(shipped);
        EXPECT_TRUE(loaded) << loaded.message();
        EXPECT_EQ(settings.portal(), "https://play.trandle.example/");
        ASSERT_EQ(log.lines().size(), 1u);
        // The logged line must begin with the user file's path followed by ": ".
        EXPECT_EQ(log.lines()[0].rfind(user.string() + ": ", 0), 0u) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find(c.fault), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find("; using the defaults of " + shipped.string() + " instead"), std::string::npos) << log.lines()[0];
    }
}

// Broken defaults are a broken install: the load fails and changes nothing.
TEST_F(GameSettingsTest, BrokenDefaultsFailTheLoadAndChangeNothing)
{
    GameSettings settings;
    settings.setPortal("https://before.example/");
    auto missing = settings.load(folder.path() / "missing.json");
    // A missing defaults file fails the load with the message "<path>: does not exist".
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.message(), (folder.path() / "missing.json").string() + ": does not exist");
    auto broken = settings.load(folder.write("defaults.json", R"({"portal": 1})"));
    ASSERT_FALSE(broken);
    // A wrong type in the defaults fails the load, and the message names the file and then the
    // setting's path.
    EXPECT_NE(broken.message().find("defaults.json: $.portal: must be a text"), std::string::npos) << broken.message();
    // Neither failed load changed the portal.
    EXPECT_EQ(settings.portal(), "https://before.example/");
}
