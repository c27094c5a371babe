/*
 * Checks ADKSettings, which joins a house-ad catalogue with an optional user file to decide, per
 * format and unit identifier, whether an ad fills and which game's picture serves a given size.
 * load takes the catalogue folder and a user file path. It returns a Result holding either the
 * settings or a message that names the file, the JSON path and the fault. current() serves
 * process-wide settings, rebuilt from the files on each call, and falls back to the catalogue
 * defaults with one log line when the user file is broken. loadWith and the test helpers supply
 * the folders each test needs.
 */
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

// Writes the user text under config/trandle/ads.json in the temporary folder, the same place the
// last test points the config lookup at, and loads it with the test catalogue.
runtime::Result<ADKSettings> loadWith(const TempFolder& folder, const std::string& userText)
{
    auto user = folder.write("config/trandle/ads.json", userText);
    return ADKSettings::load(ad_settings_for_tests::catalogue(), user);
}

}

TEST(ADKSettings, ShippedDefaultsFillBothFormatsWithPicturesOfEverySize)
{
    // An empty user path leaves only the catalogue to decide.
    auto loaded = ADKSettings::load(ad_settings_for_tests::catalogue(), {});
    ASSERT_TRUE(loaded) << loaded.message();
    const ADKSettings* settings = &loaded.value();
    EXPECT_EQ(settings->houseAds().size(), 3u);
    EXPECT_TRUE(settings->fills(Format::Banner, "unit-a"));
    EXPECT_TRUE(settings->fills(Format::FullScreen, "unit-a"));
    // int(w) keeps the name whole: 320.0 gives banner-320x50.png, where std::to_string of the
    // double alone would give 320.000000.
    for (auto [w, h] : { std::pair { 320.0, 50.0 }, { 728.0, 90.0 } }) {
        auto picture = settings->creative(Format::Banner, "unit-a", w, h);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->filename(), "banner-" + std::to_string(int(w)) + "x" + std::to_string(int(h)) + ".png");
    }
    EXPECT_EQ(settings->creative(Format::FullScreen, "unit-a", 480, 320)->filename(), "fullscreen-480x320.png");
    EXPECT_EQ(settings->creative(Format::FullScreen, "unit-a", 1024, 768)->filename(), "fullscreen-1024x768.png");
    // No identifier, or a banner size the catalogue does not draw: nothing.
    EXPECT_FALSE(settings->creative(Format::Banner, "", 320, 50));
    // 300 by 250 is a banner size with no picture, so nothing comes back even for a unit that
    // fills.
    EXPECT_FALSE(settings->creative(Format::Banner, "unit-a", 300, 250));
}

TEST(ADKSettings, TheSameIdentifierAlwaysPicksTheSameGameAndIdentifiersSpreadOverThem)
{
    auto loaded = ADKSettings::load(ad_settings_for_tests::catalogue(), {});
    ASSERT_TRUE(loaded);
    const ADKSettings* settings = &loaded.value();
    std::set<std::filesystem::path> games;
    for (int i = 0; i < 30; ++i) {
        std::string unit = "unit-" + std::to_string(i);
        auto banner = settings->creative(Format::Banner, unit, 320, 50);
        // Asking twice gives the same path, so the game depends on the identifier alone.
        EXPECT_EQ(banner, settings->creative(Format::Banner, unit, 320, 50));
        // A unit's banner and full screen advertise the same game.
        EXPECT_EQ(banner->parent_path(), settings->creative(Format::FullScreen, unit, 480, 320)->parent_path());
        games.insert(banner->parent_path());
    }
    // Across thirty identifiers each of the three games is picked at least once.
    EXPECT_EQ(games.size(), 3u);
}

TEST(ADKSettings, TheUsersFileFailsAFormatAndAUnitsOwnEntryWins)
{
    TempFolder folder;
    // Trace: a banner for any unit fills by default and a full screen for any unit fails by the
    // format setting; the unit entries then override both, so special fills full screen and broken
    // fails banner.
    auto loaded = loadWith(folder, R"({"fullScreen": "fail", "units": {"special": "fill", "broken": "fail"}})");
    ASSERT_TRUE(loaded) << loaded.message();
    const ADKSettings* settings = &loaded.value();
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
    // Each case pairs a broken file with part of its message. The path uses $ for the root, .key
    // for plain keys and ["a b"] for a key with a space. Keys and values are matched with case, so
    // Fill and fullscreen are refused. houseAds, which the catalogue uses, is unknown in the user
    // file.
    for (const Case& c : {
             Case { "{nope", "ads.json: line 1, column 3: not valid JSON" },
             Case { "[1]", "ads.json: $: should be a JSON object of settings, not an array" },
             Case { R"({"banner": "Fill"})", "ads.json: $.banner: must be \"fill\" or \"fail\", not \"Fill\"" },
             Case { R"({"units": {"u": true}})", "ads.json: $.units.u: must be \"fill\" or \"fail\", not true" },
             Case { R"({"units": {"a b": 1}})", "ads.json: $.units[\"a b\"]: must be \"fill\" or \"fail\", not 1" },
             Case { R"({"units": []})", "ads.json: $.units: must map unit identifiers to \"fill\" or \"fail\", not an array" },
             Case { R"({"houseAds": ["x"]})", "ads.json: $.houseAds: unknown setting" },
             Case { R"({"fullscreen": "fail"})", "ads.json: $.fullscreen: unknown setting" },
         }) {
        TempFolder folder;
        auto loaded = loadWith(folder, c.text);
        EXPECT_FALSE(loaded) << c.text;
        EXPECT_NE(loaded.message().find(c.message), std::string::npos) << c.text << " gave " << loaded.message();
    }
}

TEST(ADKSettings, ACatalogueNamingAPathInsteadOfAGameFolderIsRefused)
{
    TempFolder folder;
    // The catalogue's own file names a house ad by a path that climbs out of the folder; load
    // refuses it and names the array element.
    folder.write("ads/ads.json", R"({"houseAds": ["../../etc"]})");
    auto loaded = ADKSettings::load(folder.path() / "ads", {});
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.message().find("ads.json: $.houseAds[0]: \"../../etc\" is no game folder name"), std::string::npos) << loaded.message();
}

TEST(ADKSettings, ABrokenUsersFileIsSaidOnceAndTheDefaultsServe)
{
    TempFolder folder;
    // Only fullScreen is bad, yet the whole file is set aside: banner keeps filling below despite
    // its "fail".
    auto user = folder.write("config/trandle/ads.json", R"({"banner": "fail", "fullScreen": 3})");
    setenv("XDG_CONFIG_HOME", (folder.path() / "config").c_str(), 1);
    ios::AppFolders::setAssets(std::filesystem::path(TRANDLE_SOURCE_DIR) / "assets");
    // Clears any settings set earlier, such as by the test helpers, so current() loads from the
    // folders just set.
    ADKSettings::setCurrent(std::nullopt);
    runtime::LogCapture log;
    // Every load reads the files again; the fault is said at the first.
    for (int load = 0; load < 3; ++load)
        EXPECT_TRUE(ADKSettings::current().fills(Format::Banner, "x"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], user.string() + ": $.fullScreen: must be \"fill\" or \"fail\", not 3; using the defaults of "
                                  + (std::filesystem::path(TRANDLE_SOURCE_DIR) / "assets" / "ads" / "ads.json").string() + " instead");

    // Mended, the file counts; broken again, it is said again.
    folder.write("config/trandle/ads.json", R"({"banner": "fail"})");
    // The mended file now counts, so banner fails.
    EXPECT_FALSE(ADKSettings::current().fills(Format::Banner, "x"));
    folder.write("config/trandle/ads.json", R"({"banner": "fail", "fullScreen": 3})");
    EXPECT_TRUE(ADKSettings::current().fills(Format::Banner, "x"));
    // A second line comes, since the file broke again after a good read.
    EXPECT_EQ(log.lines().size(), 2u);
}
