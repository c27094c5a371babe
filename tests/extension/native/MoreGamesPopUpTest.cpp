/*
 * Tests for the "Popular Games" pop-up that promotes other games. The cases cover whether it shows
 * at start, given the saved "popup_promotion" online parameter, its layout on phone and tablet,
 * and how the promoter list pages in with a trailing loading row. They also cover the no-network
 * state and what a row tap, "View More" and "Back" each do. Each test saves the parameters, calls
 * the fixture's start(), then drains the main-thread queue or lets page loads through a
 * CountingLoadGate. Tests that start more than once call UIApplication::terminate and reset the
 * context in between, so that the next start behaves as a fresh run.
 */
#include "extension/native/MoreGamesTestSupport.h"

#include "extension/native/Extensions/MoreGamesList.h"
#include "extension/native/Extensions/UMTableViewCell.h"
#include "ios/Analytics.h"
#include "ios/UIDevice.h"

using namespace ios;
using native::MoreGamesList;

namespace {

// The list shows one extra loading row only while more records can load and at least one record is
// present. For example, 15 records not all loaded give 16 rows, while 0 records give 0 rows
// whether or not all are loaded.
TEST(MoreGamesRows, TheLoadingRowFollowsTheRecordsWhileMoreCanLoad)
{
    struct Case {
        int records;
        bool allLoaded;
        int rows;
    };
    // Each case lists the records, the all-loaded flag and the expected rows; the stream output
    // names the failing case.
    for (Case c : { Case { 15, false, 16 }, Case { 0, false, 0 }, Case { 15, true, 15 }, Case { 0, true, 0 }, Case { 43, true, 43 } })
        EXPECT_EQ(MoreGamesList::numberOfRows(c.records, c.allLoaded), c.rows) << c.records << " " << c.allLoaded;
}

TEST_F(MoreGamesTest, ThePopUpShowsForOnSavedByAnEarlierRunAndForNothingElse)
{
    // The first run fetches "on" and keeps it; only the next start shows
    // the pop-up.
    std::filesystem::create_directories(configFolder());
    // The value is written to the config folder rather than through saveOnlineParameters, which
    // writes the data folder where a kept value lies, so this first start finds nothing kept.
    std::ofstream(configFolder() / "online-parameters.json") << R"({"popup_promotion": "on"})";
    start();
    EXPECT_FALSE(popup());
    // Waiting until analytics reports the fetched value makes sure it is kept before the run is
    // ended.
    ASSERT_TRUE(pumpUntil([&] { return Analytics::getConfigParams("popup_promotion") == "on"; }));
    UIApplication::terminate();
    // Dropping the context lets the next start() create a fresh extension context, as a new run
    // would.
    context.reset();

    start();
    ASSERT_TRUE(popup());
    EXPECT_EQ(popup()->title(), "Popular Games");
    EXPECT_EQ(popup()->buttonTitleAtIndex(0), "Back");
    EXPECT_EQ(popup()->buttonTitleAtIndex(1), "View More");
    // A single alert shows that the second start does not stack pop-ups.
    EXPECT_EQ(app().alertCount(), 1u);
}

// One start per test: each value is kept by an earlier run.
TEST_F(MoreGamesTest, NoPopUpForOnSpelledOtherwise)
{
    // The comparison is case-sensitive, so "On" shows no pop-up.
    saveOnlineParameters(R"({"popup_promotion": "On"})");
    start();
    EXPECT_FALSE(app().visibleAlert());
}

TEST_F(MoreGamesTest, NoPopUpWithoutAValue)
{
    // A missing key counts the same as any value other than "on".
    saveOnlineParameters("{}");
    start();
    EXPECT_FALSE(app().visibleAlert());
}

TEST_F(MoreGamesTest, ThePhoneGetsTheSmallLayoutAndTheTabletTheLarge)
{
    struct Case {
        UIUserInterfaceIdiom idiom;
        CGRect list;
        size_t lineFeeds;
    };
    // The phone list is 140 points high at y 40, and the tablet list is 225 high at y 50; the
    // message holds only line feeds, 6 on the phone and 11 on the tablet.
    for (Case c : { Case { UIUserInterfaceIdiomPhone, CGRectMake(15, 40, 255, 140), 6 },
                    Case { UIUserInterfaceIdiomPad, CGRectMake(15, 50, 255, 225), 11 } }) {
        saveOnlineParameters(R"({"popup_promotion": "on"})");
        start(c.idiom);
        ASSERT_TRUE(popup());
        EXPECT_EQ(popup()->tableView()->frame(), c.list);
        EXPECT_EQ(popup()->message(), std::string(c.lineFeeds, '\n'));
        EXPECT_EQ(popup()->tableView()->style(), UITableViewStyleGrouped);
        EXPECT_EQ(popup()->tableView()->appKey(), native::getPopupPromotionAppkey());
        // The cover lies over the list, just above it.
        auto& subviews = popup()->subviews();
        // The cover view must be the list's next sibling, so the test first finds the list among
        // the pop-up's subviews.
        auto list = std::find_if(subviews.begin(), subviews.end(), [&](auto& v) { return v.get() == popup()->tableView(); });
        ASSERT_NE(list, subviews.end());
        // This checks that a next sibling exists before it is dereferenced on the following line.
        ASSERT_NE(list + 1, subviews.end());
        EXPECT_EQ(*(list + 1), popup()->loadingWaitView());
        EXPECT_EQ(popup()->loadingWaitView()->frame(), c.list);
        // The label is centred in the 255-point width: (255 - 150) / 2 = 52.5. The spinner is
        // centred the same way: (255 - 30) / 2 = 112.5.
        EXPECT_EQ(popup()->loadingStatusLabel()->frame(), CGRectMake(52.5, 50, 150, 21));
        EXPECT_EQ(popup()->loadingActivityIndicator()->frame(), CGRectMake(112.5, 100, 30, 30));
        // Each idiom needs a fresh launch, so the run is ended before the next case.
        UIApplication::terminate();
        context.reset();
    }
}

TEST_F(MoreGamesTest, TheFirstPageGivesSixteenRowsAndTheNextIsAskedOnceNearTheEnd)
{
    saveOnlineParameters(R"({"popup_promotion": "on"})");
    // The gate holds page loads; the test lets each page through with allow(1) and counts page
    // requests through reached().
    auto gate = std::make_shared<CountingLoadGate>("promotion page");
    LoadGate::setCurrent(gate);
    start();
    ASSERT_TRUE(popup());
    PromotionListView& list = *popup()->tableView();
    EXPECT_TRUE(popup()->loadingWaitView()->superview());
    EXPECT_EQ(popup()->loadingStatusLabel()->text(), "Loading data. Please wait...");
    // While the first page is held there are no records, so there is no loading row either.
    EXPECT_EQ(list.numberOfRowsInSection(0), 0);

    gate->allow(1);
    // The first page brings 15 records.
    ASSERT_TRUE(pumpUntil([&] { return popup()->promoterDatas().size() == 15; }));
    EXPECT_FALSE(popup()->loadingWaitView()->superview());
    // The row count is the 15 records plus the loading row.
    ASSERT_EQ(list.numberOfRowsInSection(0), 16);
    // Row 15, the loading row, is 70 points high.
    EXPECT_EQ(list.rectForRowAtIndexPath(NSIndexPath::indexPathForRow(15, 0)).size.height, 70);

    // Scrolling that stays away from the end asks for nothing.
    list.setContentOffset({ 0, 300 });
    frames();
    // Only the first page's request has reached the gate.
    EXPECT_EQ(gate->reached().size(), 1u);
    // Within 30 points of the end: one page, however often it scrolls
    // while that page is held.
    double end = list.contentSize().height - list.bounds().size.height;
    list.setContentOffset({ 0, end - 20 });
    list.setContentOffset({ 0, end - 10 });
    list.setContentOffset({ 0, end });
    // waitUntilReached blocks until a second request arrives; the count that follows shows that
    // three scrolls asked only once.
    gate->waitUntilReached(2);
    frames();
    EXPECT_EQ(gate->reached().size(), 2u);
    // The second page is still held at the gate, so the list reports that it is loading.
    EXPECT_TRUE(list.isLoading());

    // The loading row's cell has its label and spinner.
    auto loadingCell = list.cellForRowAtIndexPath(NSIndexPath::indexPathForRow(15, 0));
    ASSERT_TRUE(loadingCell);
    EXPECT_EQ(loadingCell->reuseIdentifier(), MoreGamesList::loadingCellIdentifier);
    // The loading cell's content view holds exactly 5 subviews.
    ASSERT_EQ(loadingCell->contentView()->subviews().size(), 5u);

    gate->allow(1);
    // After the second page there are 30 records and 31 rows, the loading row included.
    ASSERT_TRUE(pumpUntil([&] { return popup()->promoterDatas().size() == 30; }));
    EXPECT_EQ(list.numberOfRowsInSection(0), 31);
    // The third page is let through before the scroll asks for it, so the request runs straight
    // on.
    gate->allow(1);
    list.setContentOffset({ 0, list.contentSize().height - list.bounds().size.height });
    // 43 records = 15 + 15 + 13; after them the list counts as all loaded and drops the loading
    // row, matching the 43-record case of the first test.
    ASSERT_TRUE(pumpUntil([&] { return popup()->promoterDatas().size() == 43; }));
    EXPECT_TRUE(list.isAllLoaded());
    EXPECT_EQ(list.numberOfRowsInSection(0), 43);
}

TEST_F(MoreGamesTest, APromoterCellShowsItsRecordWithTheIconBesideTheTexts)
{
    saveOnlineParameters(R"({"popup_promotion": "on"})");
    start();
    ASSERT_TRUE(popup());
    ASSERT_TRUE(pumpUntil([&] { return popup()->promoterDatas().size() == 15; }));
    // The cast gives access to mImageView, which the generic cell type does not expose.
    auto cell = std::dynamic_pointer_cast<native::UMTableViewCell>(
        popup()->tableView()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->textLabel()->text(), "Pebblewick Rally");
    EXPECT_EQ(cell->detailTextLabel()->text(), "Race pebble carts down the mossy hills of Pebblewick.");
    EXPECT_EQ(cell->textLabel()->font().fontName, "Helvetica-Bold");
    EXPECT_EQ(cell->detailTextLabel()->font().pointSize, 12);
    cell->layoutIfNeeded();
    // b is the cell width. The texts start at 88 = 20 + 48 + 20, past the icon and a 20-point gap,
    // and their widths shrink with b.
    double b = cell->bounds().size.width;
    EXPECT_EQ(cell->mImageView()->frame(), CGRectMake(20, 11, 48, 48));
    EXPECT_EQ(cell->textLabel()->frame(), CGRectMake(88, 15, b - 120, 17));
    EXPECT_EQ(cell->detailTextLabel()->frame(), CGRectMake(88, 40, b - 100, 14));
    EXPECT_EQ(cell->mImageView()->layer().cornerRadius(), 1);
    EXPECT_TRUE(cell->mImageView()->layer().masksToBounds());
    EXPECT_EQ(cell->mImageView()->layer().rasterizationScale(), 2);
    // The icon loads asynchronously, so the test pumps until it reports loaded.
    EXPECT_TRUE(pumpUntil([&] { return cell->mImageView()->isLoaded(); }));
}

TEST_F(MoreGamesTest, AFailingOrEmptyFirstPageShowsTheNoNetworkStateUntilALaterPageBringsRecords)
{
    struct Case {
        const char* name;
        bool network;
        const char* catalogue;
    };
    // "failing" turns the network off with no catalogue; "empty" leaves the network on and serves
    // an empty catalogue.
    for (Case c : { Case { "failing", false, nullptr }, Case { "empty", true, "[]" } }) {
        saveOnlineParameters(R"({"popup_promotion": "on"})");
        // The catalogue file is named after the pop-up's app key under config/promotion.
        if (c.catalogue)
            writeCatalogue(native::getPopupPromotionAppkey(), c.catalogue);
        std::filesystem::create_directories(configFolder());
        // An empty platform object leaves the network on.
        std::ofstream(configFolder() / "platform.json") << (c.network ? "{}" : R"({"network": "off"})");
        start();
        ASSERT_TRUE(popup()) << c.name;
        auto shown = popup();
        ASSERT_TRUE(pumpUntil([&] { return shown->noNetworkImageView() != nullptr; })) << c.name;
        EXPECT_TRUE(shown->loadingWaitView()->superview()) << c.name;
        EXPECT_TRUE(shown->loadingActivityIndicator()->isHidden());
        EXPECT_EQ(shown->loadingStatusLabel()->text(), "Sorry, Network error. Please try it again later.");
        EXPECT_EQ(shown->noNetworkImageView()->superview(), shown->loadingWaitView().get());
        // The image is centred in the 255-point cover: (255 - 64) / 2 = 95.5.
        EXPECT_EQ(shown->noNetworkImageView()->frame(), CGRectMake((255 - 64) / 2.0, 100, 64, 36));
        // No records means no loading row either.
        EXPECT_EQ(shown->tableView()->numberOfRowsInSection(0), 0);

        // The network comes back (the catalogue fills): a later page lists.
        UIDevice::currentDevice().setNetworkAvailable(true);
        // Removing the written catalogue takes away the empty "[]"; the next request is then asked
        // for directly.
        std::filesystem::remove_all(configFolder() / "promotion");
        shown->tableView()->requestPromoterDataInBackground();
        ASSERT_TRUE(pumpUntil([&] { return shown->promoterDatas().size() == 15; })) << c.name;
        EXPECT_FALSE(shown->loadingWaitView()->superview());
        // The row count is the 15 records plus the loading row.
        EXPECT_EQ(shown->tableView()->numberOfRowsInSection(0), 16);
        UIApplication::terminate();
        context.reset();
        // The platform file is removed so that the next case writes its own network setting.
        std::filesystem::remove(configFolder() / "platform.json");
    }
}

TEST_F(MoreGamesTest, AChosenPromoterOpensItsPageAndClosesThePopUpWithoutAPause)
{
    saveOnlineParameters(R"({"popup_promotion": "on"})");
    start();
    auto shown = popup();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(pumpUntil([&] { return shown->promoterDatas().size() == 15; }));
    PromotionListView& list = *shown->tableView();
    // The second row, as the player taps it.
    CGRect row = list.rectForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0));
    // The tap lands 100 points in and 35 points down from the second row's origin.
    tap(list, { row.origin.x + 100, row.origin.y + 35 });
    frames();
    ASSERT_EQ(opener->requests().size(), 1u);
    // The second record's page address is what gets opened.
    EXPECT_EQ(opener->requests()[0].url, "https://games.example.org/sorrel-skies");
    EXPECT_FALSE(app().visibleAlert());
    EXPECT_FALSE(fullList());
    // Opening a promoter sends no pause or resume notice.
    EXPECT_TRUE(notices.empty());
    // The tapped row is not left selected.
    EXPECT_FALSE(list.indexPathForSelectedRow());
}

TEST_F(MoreGamesTest, ViewMoreOpensTheFullListWithOnePauseAndBackRestoresTheGameWithOneResume)
{
    saveOnlineParameters(R"({"popup_promotion": "on"})");
    start();
    auto gameRoot = app().gameViewController();
    auto shown = popup();
    ASSERT_TRUE(shown);
    // Button 1 is "View More".
    tap(*popupButton(1), { 10, 10 });
    EXPECT_FALSE(app().visibleAlert());
    ASSERT_TRUE(fullList());
    EXPECT_FALSE(app().showsStage());
    // The full list keeps the game's root controller, and Back puts it back as the window's root.
    EXPECT_EQ(fullList()->rootViewController(), gameRoot);
    frames();
    // Notices arrive through the main-thread queue, so frames() runs before the check.
    EXPECT_EQ(notices, (std::vector<std::string> { "Pause" }));

    auto list = fullList();
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(app().keyWindow()->rootViewController());
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    EXPECT_EQ(navigation->navigationBar()->barStyle(), UIBarStyleBlackTranslucent);
    EXPECT_EQ(navigation->navigationBar()->topItem()->title(), "Popular Games");
    ViewPicture picture; // lays the bar out
    auto back = navigation->navigationBar()->leftButton();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->titleForState(UIControlStateNormal), "Back");
    tap(*back, { 5, 5 });
    frames();
    // Back adds exactly one Resume to the one Pause.
    EXPECT_EQ(notices, (std::vector<std::string> { "Pause", "Resume" }));
    EXPECT_EQ(app().keyWindow()->rootViewController(), gameRoot);
    EXPECT_TRUE(app().showsStage());
    EXPECT_TRUE(navigation->isNavigationBarHidden());
}

TEST_F(MoreGamesTest, BackClosesThePopUpAndNothingMore)
{
    saveOnlineParameters(R"({"popup_promotion": "on"})");
    start();
    ASSERT_TRUE(popup());
    // Button 0 is "Back".
    tap(*popupButton(0), { 10, 10 });
    frames();
    EXPECT_FALSE(app().visibleAlert());
    EXPECT_FALSE(fullList());
    // Closing this way sends no notices and opens no list.
    EXPECT_TRUE(notices.empty());
}

}
