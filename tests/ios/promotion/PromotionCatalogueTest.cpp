#include "ios/promotion/PromotionCatalogue.h"

#include "ios/SettingsFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using ios::PromotionCatalogue;

namespace {

// Only a name for parse to resolve icons against and to quote in errors; nothing is read from this
// path.
const std::filesystem::path file = "/data/promotion/0123.json";

TEST(PromotionCatalogue, ReadsRecordsInOrderAndResolvesRelativeIconsBesideTheFile)
{
    auto result = PromotionCatalogue::parse(R"([
        {"title": "A", "ad_words": "line a", "icon": "icons/a.png", "url": "https://games.example.org/a", "extra": 1},
        {"title": "B", "ad_words": "", "icon": "file:///elsewhere/b.png", "url": "https://games.example.org/b"},
        {"title": "C", "ad_words": "c", "icon": "/abs/c.png", "url": "u"}
    ])", file);
    ASSERT_TRUE(result.ok()) << result.message();
    const auto& records = result.value();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].objectForKey("title"), "A");
    EXPECT_EQ(records[0].objectForKey("ad_words"), "line a");
    EXPECT_EQ(records[0].objectForKey("icon"), "file:///data/promotion/icons/a.png");
    EXPECT_EQ(records[0].objectForKey("url"), "https://games.example.org/a");
    // Keys outside the four known ones are dropped, and objectForKey gives an empty text for them.
    EXPECT_EQ(records[0].objectForKey("extra"), "");
    EXPECT_EQ(records[1].icon, "file:///elsewhere/b.png");
    EXPECT_EQ(records[2].icon, "/abs/c.png");
}

TEST(PromotionCatalogue, AnEmptyArrayIsAnEmptyCatalogue)
{
    auto result = PromotionCatalogue::parse("[]", file);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.value().empty());
}

TEST(PromotionCatalogue, BrokenCataloguesGiveOneErrorNamingTheFileAndThePlace)
{
    struct Case {
        const char* text;
        const char* error;
    };
    // The last three cases check each rule on its own: a missing key names the record, a wrong
    // type names the field and the type found, and null counts as a wrong type.
    const Case cases[] = {
        { "", "/data/promotion/0123.json: not valid JSON" },
        { "[{\"title\": ", "/data/promotion/0123.json: not valid JSON" },
        { "{\"title\": \"A\"}", "/data/promotion/0123.json: $: expected an array of records, found object" },
        { "[1]", "/data/promotion/0123.json: $[0]: expected a record (an object), found number" },
        { R"([{"title": "A", "ad_words": "a", "icon": "i", "url": "u"}, {"title": "B", "ad_words": "b", "icon": "i"}])",
          "/data/promotion/0123.json: $[1]: the record has no \"url\"" },
        { R"([{"title": 7, "ad_words": "a", "icon": "i", "url": "u"}])",
          "/data/promotion/0123.json: $[0].title: expected a text, found number" },
        { R"([{"title": "A", "ad_words": null, "icon": "i", "url": "u"}])",
          "/data/promotion/0123.json: $[0].ad_words: expected a text, found null" },
    };
    for (const auto& c : cases) {
        auto result = PromotionCatalogue::parse(c.text, file);
        ASSERT_FALSE(result.ok()) << c.text;
        // rfind(error, 0) == 0 is a prefix test, so the message may carry more detail after the
        // expected part.
        EXPECT_EQ(result.message().rfind(c.error, 0), 0u) << c.text << "\n  gave: " << result.message();
        EXPECT_EQ(result.message().find('\n'), std::string::npos);
    }
}

TEST(PromotionCatalogue, TheShippedCataloguesHoldAtLeastFortyGamesWithTheirIcons)
{
    const std::filesystem::path folder = std::filesystem::path(TRANDLE_SOURCE_DIR) / "assets/promotion";
    int catalogues = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json")
            continue;
        ++catalogues;
        auto json = ios::SettingsFile::read(entry.path());
        ASSERT_TRUE(json) << json.message();
        auto result = PromotionCatalogue::fromJson(json.value(), entry.path());
        ASSERT_TRUE(result.ok()) << result.message();
        EXPECT_GE(result.value().size(), 40u);
        for (const auto& record : result.value()) {
            ASSERT_EQ(record.icon.rfind("file://", 0), 0u);
            EXPECT_TRUE(std::filesystem::is_regular_file(record.icon.substr(7))) << record.icon;
            EXPECT_EQ(record.url.rfind("https://", 0), 0u) << record.url;
        }
    }
    // Exactly two .json catalogues are expected in the folder; other files there, such as icons,
    // are skipped.
    EXPECT_EQ(catalogues, 2);
}

// A catalogue copied elsewhere keeps the icons it does not bring along:
// beside it first, then among the shipped pictures.
TEST(PromotionCatalogue, RelativeIconsAreFoundBesideTheCatalogueThenAmongTheShippedPictures)
{
    TempFolder folder;
    folder.write("shipped/icons/a.png", "a");
    folder.write("shipped/icons/b.png", "b");
    // The returned path is used as the catalogue's location, which sets where "beside it" is. Its
    // content stays empty because parse gets its text directly.
    auto copy = folder.write("config/promotion/0123.json", "");
    folder.write("config/promotion/icons/b.png", "own b");
    folder.write("icons/d.png", "outside both");
    // The third argument is the shipped folder to search when an icon is not found beside the
    // catalogue.
    auto result = PromotionCatalogue::parse(R"([
        {"title": "A", "ad_words": "", "icon": "icons/a.png", "url": "u"},
        {"title": "B", "ad_words": "", "icon": "icons/b.png", "url": "u"},
        {"title": "C", "ad_words": "", "icon": "icons/c.png", "url": "u"},
        {"title": "D", "ad_words": "", "icon": "../icons/d.png", "url": "u"}
    ])", copy, folder.path() / "shipped");
    ASSERT_TRUE(result.ok()) << result.message();
    const auto& records = result.value();
    // There is no a.png beside the copy, so the shipped one is used.
    EXPECT_EQ(records[0].icon, "file://" + (folder.path() / "shipped/icons/a.png").string());
    // The copy's own b.png wins over the shipped b.png.
    EXPECT_EQ(records[1].icon, "file://" + (folder.path() / "config/promotion/icons/b.png").string());
    // Found nowhere: named beside the catalogue, where loading it says so.
    EXPECT_EQ(records[2].icon, "file://" + (folder.path() / "config/promotion/icons/c.png").string());
    // A path that leads out of the shipped folder is never taken from
    // there; the picture loader refuses what lies outside its folders.
    EXPECT_EQ(records[3].icon, "file://" + (folder.path() / "config/icons/d.png").string());
}

}
