#include "ios/ads/ADKSettings.h"

#include "ios/AppFolders.h"

#include "support/AdSettingsForTests.h"
#include "support/TempFolder.h"

#include "runtime/script/Log.h"

#include <gtest/gtest.h>

#include <set>

using ios::ADKSettings;
using Format = ios::ADKSettings::Format;

namespace {

std::optional<ADKSettings> loadWith(const TempFolder& folder, const std::string& userText, std::string& error)
{
    auto user = folder.write("config/trandle/ads.json", userText);
    return ADKSettings::load(ad_settings_for_tests::catalogue(), user, error);
}

}

TEST(ADKSettings, ShippedDefaultsFillBothFormatsWithPicturesOfEverySize)
{
    std::string error;
    auto settings = ADKSettings::load(ad_settings_for_tests::catalogue(), {}, error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->houseAds().size(), 3u);
    EXPECT_TRUE(settings->fills(Format::Banner, "unit-a"));
    EXPECT_TRUE(settings->fills(Format::FullScreen, "unit-a"));
    for (auto [w, h] : { std::pair { 320.0, 50.0 }, { 728.0, 90.0 } }) {
        auto picture = settings->creative(Format::Banner, "unit-a", w, h);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->filename(), "banner-" + std::to_string(int(w)) + "x" + std::to_string(int(h)) + ".png");
    }
    EXPECT_EQ(settings->creative(Format::FullScreen, "unit-a", 480, 320)->filename(), "fullscreen-480x320.png");
    EXPECT_EQ(settings->creative(Format::FullScreen, "unit-a", 1024, 768)->filename(), "fullscreen-1024x768.png");
    // No identifier, or a banner size the catalogue does not draw: nothing.
    EXPECT_FALSE(settings->creative(Format::Banner, "", 320, 50));
    EXPECT_FALSE(settings->creative(Format::Banner, "unit-a", 300, 250));
}

TEST(ADKSettings, TheSameIdentifierAlwaysPicksTheSameGameAndIdentifiersSpreadOverThem)
{
    std::string error;
    auto settings = ADKSettings::load(ad_settings_for_tests::catalogue(), {}, error);
    ASSERT_TRUE(settings);
    std::set<std::filesystem::path> games;
    for (int i = 0; i < 30; ++i) {
        std::string unit = "unit-" + std::to_string(i);
        auto banner = settings->creative(Format::Banner, unit, 320, 50);
        EXPECT_EQ(banner, settings->creative(Format::Banner, unit, 320, 50));
        // A unit's banner and full screen advertise the same game.
        EXPECT_EQ(banner->parent_path(), settings->creative(Format::FullScreen, unit, 480, 320)->parent_path());
        games.insert(banner->parent_path());
    }
    EXPECT_EQ(games.size(), 3u);
}

TEST(ADKSettings, TheUsersFileFailsAFormatAndAUnitsOwnEntryWins)
{
    TempFolder folder;
    std::string error;
    auto settings = loadWith(folder, R"({"fullScreen": "fail", "units": {"special": "fill", "broken": "fail"}})", error);
    ASSERT_TRUE(settings) << error;
    EXPECT_TRUE(settings->fills(Format::Banner, "any"));
    EXPECT_FALSE(settings->fills(Format::FullScreen, "any"));
    EXPECT_TRUE(settings->fills(Format::FullScreen, "special"));
    EXPECT_FALSE(settings->fills(Format::Banner, "broken"));
}

TEST(ADKSettings, TheTestSettingsFolderFailsOnlyTheFullScreenUnit)
{
    ad_settings_for_tests::useFullScreenFailing();
    EXPECT_TRUE(ADKSettings::current().fills(Format::Banner, "x"));
    EXPECT_FALSE(ADKSettings::current().fills(Format::FullScreen, "x"));
}

TEST(ADKSettings, ABrokenUsersFileIsNamedWithWhatIsWrong)
{
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case& c : {
             Case { "{nope", "not valid JSON" },
             Case { "[1]", "must hold one JSON object" },
             Case { R"({"banner": "Fill"})", "\"banner\" must be \"fill\" or \"fail\", not \"Fill\"" },
             Case { R"({"units": {"u": true}})", "unit \"u\" must be \"fill\" or \"fail\", not true" },
             Case { R"({"units": []})", "\"units\" must map unit identifiers" },
             Case { R"({"houseAds": ["x"]})", "unknown setting \"houseAds\"" },
             Case { R"({"fullscreen": "fail"})", "unknown setting \"fullscreen\"" },
         }) {
        TempFolder folder;
        std::string error;
        EXPECT_FALSE(loadWith(folder, c.text, error)) << c.text;
        EXPECT_NE(error.find("ads.json: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave " << error;
    }
}

TEST(ADKSettings, ACatalogueNamingAPathInsteadOfAGameFolderIsRefused)
{
    TempFolder folder;
    folder.write("ads/ads.json", R"({"houseAds": ["../../etc"]})");
    std::string error;
    EXPECT_FALSE(ADKSettings::load(folder.path() / "ads", {}, error));
    EXPECT_NE(error.find("no game folder name"), std::string::npos) << error;
}

TEST(ADKSettings, ABrokenUsersFileIsLoggedAndTheDefaultsServe)
{
    TempFolder folder;
    folder.write("config/trandle/ads.json", R"({"banner": 3})");
    setenv("XDG_CONFIG_HOME", (folder.path() / "config").c_str(), 1);
    ios::AppFolders::setAssets(std::filesystem::path(TRANDLE_SOURCE_DIR) / "assets");
    ADKSettings::setCurrent(std::nullopt);
    runtime::LogCapture log;
    EXPECT_TRUE(ADKSettings::current().fills(Format::Banner, "x"));
    EXPECT_TRUE(log.contains("ads.json: \"banner\" must be"));
    EXPECT_TRUE(log.contains("using the default settings"));
}
