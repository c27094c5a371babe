#include "game/GameSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

class GameSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("trandle-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "config" / "trandle");
        ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        ::unsetenv("XDG_CONFIG_HOME");
    }
    std::filesystem::path write(const std::filesystem::path& file, const std::string& text)
    {
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    const std::filesystem::path shipped = std::filesystem::path(TRANDLE_SOURCE_DIR) / "assets" / "game" / "settings.json";
    std::filesystem::path folder;
};

}

TEST_F(GameSettingsTest, TheShippedDefaultIsOurOwnPortalAndTheUsersFileOverridesIt)
{
    GameSettings settings;
    std::string error;
    ASSERT_TRUE(settings.load(shipped, error)) << error;
    EXPECT_EQ(settings.portal(), "https://play.trandle.example/");

    for (const char* address : { "http://games.trandle.example/play", "http://a", "https://me@a.example:8080?x" }) {
        write(GameSettings::userFile(), std::string(R"({ "portal": ")") + address + "\" }");
        ASSERT_TRUE(settings.load(shipped, error)) << error;
        EXPECT_EQ(settings.portal(), address);
    }
}

TEST_F(GameSettingsTest, ABadFileIsNamedWithWhatIsWrongAndChangesNothing)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        { "{ \"portal\": ", "is not a JSON object of settings" },
        { "[1]", "is not a JSON object of settings" },
        { R"({ "portl": "https://a.example/" })", "unknown setting \"portl\"" },
        { R"({ "portal": 5 })", "portal: must be a text" },
        { R"({ "portal": "file:///etc/passwd" })", "is not an http or https address" },
        { R"({ "portal": "https://a.example/ --flag" })", "is not an http or https address" },
        { R"({ "portal": "https://" })", "is not an http or https address" },
        { R"({ "portal": "https:///play" })", "is not an http or https address" },
        { R"({ "portal": "http://user@:80/" })", "is not an http or https address" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameSettings settings;
        std::string error;
        std::filesystem::remove(GameSettings::userFile());
        ASSERT_TRUE(settings.load(shipped, error)) << error;
        auto user = write(GameSettings::userFile(), c.text);
        EXPECT_FALSE(settings.load(shipped, error));
        EXPECT_NE(error.find(user.string() + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(settings.portal(), "https://play.trandle.example/");
    }
    GameSettings settings;
    std::string error;
    EXPECT_FALSE(settings.load(folder / "missing.json", error));
    EXPECT_NE(error.find("missing.json: cannot be read"), std::string::npos);
}
