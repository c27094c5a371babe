#include "ios/promotion/PromotionCatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using ios::PromotionCatalogue;

namespace {

const std::filesystem::path file = "/data/promotion/0123.json";

TEST(PromotionCatalogue, ReadsRecordsInOrderAndResolvesRelativeIconsBesideTheFile)
{
    auto result = PromotionCatalogue::parse(R"([
        {"title": "A", "ad_words": "line a", "icon": "icons/a.png", "url": "https://games.example.org/a", "extra": 1},
        {"title": "B", "ad_words": "", "icon": "file:///elsewhere/b.png", "url": "https://games.example.org/b"},
        {"title": "C", "ad_words": "c", "icon": "/abs/c.png", "url": "u"}
    ])", file);
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.records.size(), 3u);
    EXPECT_EQ(result.records[0].objectForKey("title"), "A");
    EXPECT_EQ(result.records[0].objectForKey("ad_words"), "line a");
    EXPECT_EQ(result.records[0].objectForKey("icon"), "file:///data/promotion/icons/a.png");
    EXPECT_EQ(result.records[0].objectForKey("url"), "https://games.example.org/a");
    EXPECT_EQ(result.records[0].objectForKey("extra"), "");
    EXPECT_EQ(result.records[1].icon, "file:///elsewhere/b.png");
    EXPECT_EQ(result.records[2].icon, "/abs/c.png");
}

TEST(PromotionCatalogue, AnEmptyArrayIsAnEmptyCatalogue)
{
    auto result = PromotionCatalogue::parse("[]", file);
    EXPECT_TRUE(result.ok());
    EXPECT_TRUE(result.records.empty());
}

TEST(PromotionCatalogue, BrokenCataloguesGiveOneErrorNamingTheFileAndThePlace)
{
    struct Case {
        const char* text;
        const char* error;
    };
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
        EXPECT_FALSE(result.ok()) << c.text;
        EXPECT_TRUE(result.records.empty()) << c.text;
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << c.text << "\n  gave: " << result.error;
        EXPECT_EQ(result.error.find('\n'), std::string::npos);
    }
}

TEST(PromotionCatalogue, AMissingFileIsNamed)
{
    auto result = PromotionCatalogue::read("/nonexistent/promotion/abc.json");
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("/nonexistent/promotion/abc.json: cannot open the promotion catalogue"), std::string::npos);
}

TEST(PromotionCatalogue, TheShippedCataloguesHoldAtLeastFortyGamesWithTheirIcons)
{
    const std::filesystem::path folder = std::filesystem::path(TRANDLE_SOURCE_DIR) / "assets/promotion";
    int catalogues = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json")
            continue;
        ++catalogues;
        auto result = PromotionCatalogue::read(entry.path());
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_GE(result.records.size(), 40u);
        for (const auto& record : result.records) {
            ASSERT_EQ(record.icon.rfind("file://", 0), 0u);
            EXPECT_TRUE(std::filesystem::is_regular_file(record.icon.substr(7))) << record.icon;
            EXPECT_EQ(record.url.rfind("https://", 0), 0u) << record.url;
        }
    }
    EXPECT_EQ(catalogues, 2);
}

}
