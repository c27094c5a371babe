/*
 * Drives PromotionListView from the IosTest fixture and checks it against the shipped catalogues
 * and against copies written to the config folder. Pages stands in for the delegate and keeps
 * every page and error it is given, so pumpUntil can run the main thread until a set number of
 * answers has come. CountingLoadGate holds each background page load until the test allows it,
 * which makes overlapping and outdated requests repeatable. The tests also cover failures that are
 * logged once, the fallback to the shipped catalogue, and which chosen addresses get opened.
 */
#include "ios/IosTestSupport.h"

#include "support/CountingLoadGate.h"
#include "support/MainThreadPump.h"
#include "support/RecordingUrlOpener.h"

#include "ios/Analytics.h"
#include "ios/UIDevice.h"
#include "ios/promotion/PromotionListView.h"
#include "ios/promotion/RemoteImageView.h"
#include "runtime/script/Log.h"

#include <fstream>

using namespace ios;

namespace {

// The catalogue key; the list reads <key>.json from the config folder's promotion folder and
// otherwise from assets/promotion.
const std::string popupKey = "5f3a9c2e81d46b07a2c4e913";

// Remembers what the list hands it.
class Pages : public PromotionListDelegate {
public:
    std::vector<std::vector<PromoterRecord>> loaded;
    std::vector<NSError> failed;

    // Counts pages and errors together, so a test can wait for any reply at all.
    size_t answers() const { return loaded.size() + failed.size(); }
    void promotionListDidLoad(PromotionListView&, const std::vector<PromoterRecord>& promoters) override { loaded.push_back(promoters); }
    void didFailWithError(PromotionListView&, const NSError& error) override { failed.push_back(error); }
};

struct PromotionListTest : IosTest {
    std::shared_ptr<Pages> pages = std::make_shared<Pages>();

    // Turning auto fill off and setting the page size to 15 fix the page sizes that the paging
    // test counts; every list made here reports to the same Pages.
    std::shared_ptr<PromotionListView> makeList(const std::string& key = popupKey)
    {
        auto list = std::make_shared<PromotionListView>(CGRectMake(15, 40, 255, 140), UITableViewStyleGrouped, key, "",
                                                        std::weak_ptr<UIViewController>());
        list->setAutoFill(false);
        list->setPageSize(15);
        list->setDataLoadDelegate(pages);
        return list;
    }
    // A catalogue written here is found before the shipped one with the same key.
    void writeCatalogue(const std::string& key, const std::string& text)
    {
        std::filesystem::create_directories(configFolder() / "promotion");
        std::ofstream(configFolder() / "promotion" / (key + ".json")) << text;
    }
};

TEST_F(PromotionListTest, PagesArriveOnTheMainThreadUntilEveryRecordIsLoaded)
{
    launch();
    auto list = makeList();
    list->requestPromoterDataInBackground();
    // The request runs in the background, so the list is already loading before any pump and the
    // page comes later through the main thread.
    EXPECT_TRUE(list->isLoading());
    ASSERT_TRUE(pumpUntil([&] { return pages->answers() == 1; }));
    ASSERT_EQ(pages->loaded.size(), 1u);
    EXPECT_EQ(pages->loaded[0].size(), 15u);
    EXPECT_EQ(pages->loaded[0][0].objectForKey("title"), "Pebblewick Rally");
    EXPECT_EQ(pages->loaded[0][0].objectForKey("icon"),
              "file://" + (std::filesystem::path(TRANDLE_SOURCE_DIR) / "assets/promotion/icons/pebblewick-rally.png").lexically_normal().string());
    EXPECT_FALSE(list->isLoading());
    EXPECT_FALSE(list->isAllLoaded());

    list->requestMorePromoterInBackground();
    ASSERT_TRUE(pumpUntil([&] { return pages->answers() == 2; }));
    list->requestMorePromoterInBackground();
    ASSERT_TRUE(pumpUntil([&] { return pages->answers() == 3; }));
    // 43 games: 15, 15 and the last 13.
    EXPECT_EQ(pages->loaded[2].size(), 13u);
    EXPECT_TRUE(list->isAllLoaded());
    EXPECT_EQ(list->loadedCount(), 43);
    // Nothing more is asked once everything is loaded.
    list->requestMorePromoterInBackground();
    EXPECT_FALSE(list->isLoading());
}

TEST_F(PromotionListTest, TheNextPageIsNotAskedTwiceWhileOneIsOnItsWay)
{
    launch();
    // Loads named "promotion page" wait at this gate; reached() lists each one that arrived there.
    auto gate = std::make_shared<CountingLoadGate>("promotion page");
    LoadGate::setCurrent(gate);
    auto list = makeList();
    list->requestPromoterDataInBackground();
    gate->allow(1);
    ASSERT_TRUE(pumpUntil([&] { return pages->answers() == 1; }));
    list->requestMorePromoterInBackground();
    list->requestMorePromoterInBackground();
    // The second page's load is now held at the gate. The second call for more pages must not have
    // started another load, and reached() still being 2 after the page arrives shows it did not.
    gate->waitUntilReached(2);
    EXPECT_TRUE(list->isLoading());
    gate->allow(1);
    ASSERT_TRUE(pumpUntil([&] { return pages->answers() == 2; }));
    EXPECT_EQ(gate->reached().size(), 2u);
    // Record 16 in the catalogue is the first record of the second page.
    EXPECT_EQ(pages->loaded[1][0].objectForKey("title"), "Nettlebrook Ninjas");
}

TEST_F(PromotionListTest, ANewFirstPageOutdatesThePageOnItsWayAndAGoneListHearsNothing)
{
    launch();
    auto gate = std::make_shared<CountingLoadGate>("promotion page");
    LoadGate::setCurrent(gate);
    auto list = makeList();
    // The second first-page request outdates the first, so only one of the two allowed loads is
    // answered, even after the main queue has been drained many times.
    list->requestPromoterDataInBackground();
    list->requestPromoterDataInBackground();
    gate->allow(2);
    ASSERT_TRUE(pumpUntil([&] { return pages->answers() == 1; }));
    for (int i = 0; i < 20; ++i)
        runtime::MainThreadQueue::instance().drain();
    EXPECT_EQ(pages->answers(), 1u);

    // This list is dropped while its load waits at the gate. The load still reaches the gate as
    // the third one, but no answer reaches the shared Pages.
    auto gone = makeList();
    gone->requestPromoterDataInBackground();
    gone.reset();
    gate->allow(1);
    gate->waitUntilReached(3);
    for (int i = 0; i < 20; ++i)
        runtime::MainThreadQueue::instance().drain();
    EXPECT_EQ(pages->answers(), 1u);
}

TEST_F(PromotionListTest, ABrokenOrMissingCatalogueOrNoNetworkFailsThePageWithOneLogLine)
{
    struct Case {
        const char* name;
        const char* key;
        const char* catalogue; // written to the config folder; null for none
        bool network;
        const char* logged;
    };
    // The logged texts only need to appear somewhere in the line. A key holding a path is refused
    // before any file is read, and without a network even the shipped catalogue fails.
    const Case cases[] = {
        { "broken", "aaaaaaaaaaaaaaaaaaaaaaaa", "[{\"title\": ", true, "aaaaaaaaaaaaaaaaaaaaaaaa.json: line 1, column 12: not valid JSON" },
        { "wrong shape", "bbbbbbbbbbbbbbbbbbbbbbbb", "[{\"title\": \"A\", \"ad_words\": 3, \"icon\": \"i\", \"url\": \"u\"}]", true,
          "bbbbbbbbbbbbbbbbbbbbbbbb.json: $[0].ad_words: expected a text, found number" },
        { "missing", "cccccccccccccccccccccccc", nullptr, true, "cccccccccccccccccccccccc.json: does not exist" },
        { "key with a path in it", "../../etc/passwd", nullptr, true, "not a plain name" },
        { "no network", popupKey.c_str(), nullptr, false, "no network" },
    };
    for (const Case& c : cases) {
        launch();
        // Each case starts from a fresh launch and fresh Pages, so answers and failures are
        // counted from zero.
        pages = std::make_shared<Pages>();
        if (c.catalogue)
            writeCatalogue(c.key, c.catalogue);
        UIDevice::currentDevice().setNetworkAvailable(c.network);
        runtime::LogCapture log;
        auto list = makeList(c.key);
        list->requestPromoterDataInBackground();
        ASSERT_TRUE(pumpUntil([&] { return pages->answers() == 1; })) << c.name;
        ASSERT_EQ(pages->failed.size(), 1u) << c.name;
        EXPECT_EQ(pages->failed[0].domain, PromotionListView::errorDomain);
        ASSERT_EQ(log.lines().size(), 1u) << c.name;
        EXPECT_NE(log.lines()[0].find(c.logged), std::string::npos) << c.name << ": " << log.lines()[0];
        EXPECT_FALSE(list->isLoading());
        EXPECT_FALSE(list->isAllLoaded());
        // The network is restored and the app terminated so that the next case, and later tests,
        // start from a normal state.
        UIDevice::currentDevice().setNetworkAvailable(true);
        UIApplication::terminate();
    }
}

// The README's way to change a list: copy a shipped catalogue into the
// config folder. Its icons, which it does not bring along, still load.
TEST_F(PromotionListTest, ACopiedCatalogueKeepsItsPictures)
{
    launch();
    std::filesystem::path shipped = std::filesystem::path(TRANDLE_SOURCE_DIR) / "assets" / "promotion";
    std::filesystem::create_directories(configFolder() / "promotion");
    // Only the JSON is copied and no icons folder, so the icons must come from the shipped
    // pictures.
    std::filesystem::copy_file(shipped / (popupKey + ".json"), configFolder() / "promotion" / (popupKey + ".json"));
    auto list = makeList();
    list->requestPromoterDataInBackground();
    ASSERT_TRUE(pumpUntil([&] { return pages->answers() == 1; }));
    ASSERT_EQ(pages->loaded.size(), 1u);
    EXPECT_EQ(pages->loaded[0][0].icon, "file://" + (shipped / "icons/pebblewick-rally.png").lexically_normal().string());
    auto icon = std::make_shared<RemoteImageView>(UIImage::imageNamed("um_placeholder.png"));
    icon->setImageURL(pages->loaded[0][0].icon);
    // The icon really loads, which shows that the picture loader accepts the shipped folder the
    // catalogue points to.
    EXPECT_TRUE(pumpUntil([&] { return icon->isLoaded(); }));
}

// A broken catalogue of the user's gives way to the shipped one, said once
// however many pages are read.
TEST_F(PromotionListTest, ABrokenCopyIsSaidOnceAndTheShippedCatalogueServes)
{
    launch();
    std::filesystem::path copy = configFolder() / "promotion" / (popupKey + ".json");
    // A folder with the catalogue's name stands where the file should be, so reading it fails and
    // the shipped defaults are used.
    std::filesystem::create_directories(copy);
    runtime::LogCapture log;
    auto list = makeList();
    list->requestPromoterDataInBackground();
    ASSERT_TRUE(pumpUntil([&] { return pages->answers() == 1; }));
    list->requestMorePromoterInBackground();
    ASSERT_TRUE(pumpUntil([&] { return pages->answers() == 2; }));
    ASSERT_EQ(pages->loaded.size(), 2u);
    EXPECT_EQ(pages->loaded[0][0].objectForKey("title"), "Pebblewick Rally");
    // Two pages are read, yet the failure is logged only once.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], copy.string() + ": is a folder, not a settings file; using the defaults of "
                                  + (std::filesystem::path(TRANDLE_SOURCE_DIR) / "assets" / "promotion" / (popupKey + ".json")).string()
                                  + " instead");
}

// Of five addresses, only the two with an http or https scheme, in any letter case, are opened.
// The other three are each refused with one log line, and all five choices go into the analytics
// log.
TEST_F(PromotionListTest, AChosenPromoterOpensOnlyWebPagesAndIsRecorded)
{
    launch();
    auto opener = std::make_shared<runtime::RecordingUrlOpener>();
    runtime::UrlOpener::setCurrent(opener);
    Analytics::startWithAppkey("0123456789abcdef01234567", 0, std::nullopt);
    auto list = makeList();
    runtime::LogCapture log;
    list->didClickPromoterAtIndex({ "A", "a", "", "https://games.example.org/a" }, 0);
    list->didClickPromoterAtIndex({ "B", "b", "", "HTTP://games.example.org/b" }, 1);
    list->didClickPromoterAtIndex({ "C", "c", "", "javascript:alert(1)" }, 2);
    list->didClickPromoterAtIndex({ "D", "d", "", "file:///etc/passwd" }, 3);
    list->didClickPromoterAtIndex({ "E", "e", "", "-n https://x" }, 4);
    ASSERT_EQ(opener->requests().size(), 2u);
    EXPECT_EQ(opener->requests()[0].url, "https://games.example.org/a");
    EXPECT_EQ(opener->requests()[1].url, "HTTP://games.example.org/b");
    EXPECT_EQ(log.lines().size(), 3u);
    runtime::UrlOpener::setCurrent(nullptr);
    // Every choice is recorded, opened or not.
    std::ifstream in(dataFolder() / "analytics.log");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each entry holds the catalogue key, the index of the choice and its address.
    EXPECT_NE(text.find("promotion_click " + popupKey + " 0 https://games.example.org/a"), std::string::npos);
    EXPECT_NE(text.find("promotion_click " + popupKey + " 3 file:///etc/passwd"), std::string::npos);
}

}
