#include "ios/AppFolders.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using ios::AppFolders;

namespace {

namespace fs = std::filesystem;

// Sets (or, with none, unsets) an environment variable for its life.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

}

// The XDG rules: a variable that is unset, empty or relative is ignored
// and the folder under HOME serves; without an absolute HOME there is no
// user folder at all, never one under the working folder.
TEST(AppFolders, TheUsersFoldersFollowTheXdgRules)
{
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<fs::path> config;
    };
    const Case cases[] = {
        { "/x/config", "/home/ann", fs::path("/x/config/trandle") },
        { "/x/config", nullptr, fs::path("/x/config/trandle") },
        { nullptr, "/home/ann", fs::path("/home/ann/.config/trandle") },
        { "", "/home/ann", fs::path("/home/ann/.config/trandle") },
        { "relative", "/home/ann", fs::path("/home/ann/.config/trandle") },
        { "./config", "/home/ann", fs::path("/home/ann/.config/trandle") },
        { nullptr, nullptr, std::nullopt },
        { "relative", "", std::nullopt },
        { nullptr, "home/ann", std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("XDG_CONFIG_HOME=") + (c.xdg ? c.xdg : "(unset)") + " HOME=" + (c.home ? c.home : "(unset)"));
        ScopedVariable config("XDG_CONFIG_HOME", c.xdg);
        ScopedVariable data("XDG_DATA_HOME", c.xdg ? (std::string(c.xdg) == "/x/config" ? "/x/data" : c.xdg) : nullptr);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(AppFolders::configHome(), c.config);
        EXPECT_EQ(AppFolders::userSettingsFile("settings.json"), c.config ? std::optional(*c.config / "settings.json") : std::nullopt);
        if (c.config) {
            fs::path expectedData = c.config->parent_path() == "/x/config" ? fs::path("/x/data/trandle")
                                                                            : fs::path(c.home) / ".local/share/trandle";
            EXPECT_EQ(AppFolders::dataHome(), expectedData);
        } else {
            EXPECT_EQ(AppFolders::dataHome(), std::nullopt);
            // Settings are the shipped defaults.
            EXPECT_EQ(AppFolders::settingsFile("platform.json"), AppFolders::assets() / "platform.json");
        }
    }
}

// Anything at the user's place counts as the user's file, even a broken
// link, so that reading it names the fault instead of skipping it.
TEST(AppFolders, TheUsersFileIsWhateverIsAtItsPlace)
{
    TempFolder folder;
    ScopedVariable config("XDG_CONFIG_HOME", folder.path().c_str());
    fs::create_directories(folder.path() / "trandle");
    EXPECT_EQ(AppFolders::settingsFile("gamekit.json"), AppFolders::assets() / "gamekit.json");
    fs::create_symlink("gone.json", folder.path() / "trandle" / "gamekit.json");
    EXPECT_EQ(AppFolders::settingsFile("gamekit.json"), folder.path() / "trandle" / "gamekit.json");
}
