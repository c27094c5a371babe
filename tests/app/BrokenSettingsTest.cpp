// Every settings file the game reads at start, broken in every way a file
// can be: each fault is one log line naming the file, the shipped defaults
// serve, and the game starts and plays on.

#include "app/GameSession.h"
#include "game/GameSettings.h"
#include "ios/Analytics.h"
#include "ios/UIDevice.h"
#include "ios/ads/ADKSettings.h"
#include "ios/gamekit/GameKitService.h"
#include "support/TempFolder.h"

#include "runtime/script/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Reader {
    const char* name;
    fs::path relative;
    // A value of the wrong type at a path.
    const char* wrongType;
    // Checked while the game runs: the shipped defaults are in use.
    std::function<void()> expectDefaults;
};

// ctest names the cases by reader.
void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.name; }

const Reader readers[] = {
    { "platform", "platform.json", R"({"systemVersion": 7})",
      [] { EXPECT_EQ(ios::UIDevice::currentDevice().systemVersion(), "6.0"); } },
    { "gamekit", "gamekit.json", R"({"displayName": 7})",
      [] {
          ASSERT_TRUE(ios::GameKitService::shared());
          EXPECT_TRUE(ios::GameKitService::shared()->settings().present);
          EXPECT_EQ(ios::GameKitService::shared()->settings().displayName, "");
      } },
    { "game", "settings.json", R"({"portal": 7})",
      [] { EXPECT_EQ(GameSettings::current().portal(), "https://play.trandle.example/"); } },
    { "onlineParameters", "online-parameters.json", R"({"popup_promotion": 7})",
      [] {
          std::map<std::string, std::string> shipped { { "popup_promotion", "off" }, { "useOnlineAdId", "no" } };
          EXPECT_EQ(ios::Analytics::onlineParameters(), shipped);
      } },
    { "ads", "ads.json", R"({"banner": 7})",
      [] {
          EXPECT_TRUE(ios::ADKSettings::current().fills(ios::ADKSettings::Format::Banner, "any"));
          EXPECT_EQ(ios::ADKSettings::current().houseAds().size(), 3u);
      } },
};

struct Fault {
    const char* name;
    // Breaks the file at its place; false when this run cannot.
    std::function<bool(const fs::path& file, const Reader&)> make;
};

void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

const Fault faults[] = {
    { "empty", [](const fs::path& f, const Reader&) { write(f, ""); return true; } },
    { "malformed", [](const fs::path& f, const Reader&) { write(f, "{\"a\": "); return true; } },
    { "not an object", [](const fs::path& f, const Reader&) { write(f, "[]"); return true; } },
    { "wrong type at a path", [](const fs::path& f, const Reader& r) { write(f, r.wrongType); return true; } },
    { "a folder", [](const fs::path& f, const Reader&) { return fs::create_directory(f); } },
    { "a named pipe", [](const fs::path& f, const Reader&) { return ::mkfifo(f.c_str(), 0600) == 0; } },
    { "a dangling link", [](const fs::path& f, const Reader&) { fs::create_symlink("gone.json", f); return true; } },
    { "a device", [](const fs::path& f, const Reader&) { fs::create_symlink("/dev/null", f); return true; } },
    { "a link loop", [](const fs::path& f, const Reader&) { fs::create_symlink(f.filename(), f); return true; } },
    { "too large", [](const fs::path& f, const Reader&) { write(f, "{\"a\": \"" + std::string(2 << 20, 'x') + "\"}"); return true; } },
    { "unreadable", [](const fs::path& f, const Reader&) {
         // Root reads it anyway; the link loop is the unreadable case then.
         write(f, "{}");
         fs::permissions(f, fs::perms::none);
         return ::geteuid() != 0;
     } },
};

class BrokenSettingsTest : public ::testing::TestWithParam<Reader> { };

}

TEST_P(BrokenSettingsTest, EachFaultIsOneLineNamingTheFileAndTheGamePlaysOnTheDefaults)
{
    const Reader& reader = GetParam();
    app::Options options;
    options.mode = app::Options::Mode::Headless;
    options.anim = TRANDLE_SOURCE_DIR "/assets/trandle.anim.json";
    options.seed = 1;
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        TempFolder home;
        fs::create_directories(home.path() / "config" / "trandle");
        ::setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
        fs::path file = home.path() / "config" / "trandle" / reader.relative;
        if (!fault.make(file, reader))
            continue;
        // The advertisement settings are read from the files at each load.
        ios::ADKSettings::setCurrent(std::nullopt);

        runtime::LogCapture log;
        auto started = app::GameSession::start(options, runtime::Clock::Mode::Virtual);
        ASSERT_TRUE(started) << started.message();
        // Far enough for the banner and the online parameters to load.
        started.value()->stepHeadless(150);
        std::vector<std::string> lines;
        std::copy_if(log.lines().begin(), log.lines().end(), std::back_inserter(lines),
                     [&](const std::string& line) { return line.find(reader.relative.string()) != std::string::npos; });
        ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(log.lines());
        EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                                [](const std::string& line) { return line.find("background job failed") != std::string::npos; }),
                  0);
        EXPECT_EQ(lines[0].rfind(file.string() + ": ", 0), 0u) << lines[0];
        // A broken file gives way to the shipped one; a broken value, in the
        // lenient readers, only to its own default.
        if (std::string(fault.name) != "wrong type at a path") {
            EXPECT_NE(lines[0].find("; using the defaults of "), std::string::npos) << lines[0];
        }
        reader.expectDefaults();
        started.value().reset();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryReader, BrokenSettingsTest, ::testing::ValuesIn(readers),
                         [](const ::testing::TestParamInfo<Reader>& info) { return std::string(info.param.name); });
