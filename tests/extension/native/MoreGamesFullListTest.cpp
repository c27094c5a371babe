/*
 * Tests the full list of featured games opened by the ShowFeaturedGame script function. The tests
 * cover how the list replaces the game on screen, pauses and resumes it, lays itself out in both
 * landscape orientations, answers taps and shows an empty catalogue. Notices to the game are
 * queued, so frames() must run before they are checked. Frames are in points on a 480 by 320
 * landscape screen.
 */
#include "extension/native/MoreGamesTestSupport.h"

#include "extension/native/Extensions/MoreGamesList.h"
#include "ios/InterfaceRotation.h"

using namespace ios;

namespace {

TEST_F(MoreGamesTest, ShowFeaturedGameOpensTheListOverTheGameWithOnePause)
{
    start();
    auto gameRoot = app().gameViewController();
    EXPECT_TRUE(context->call("ShowFeaturedGame").toBoolean());
    // The notice is queued: it arrives after the call has returned.
    EXPECT_TRUE(notices.empty());
    frames();
    EXPECT_EQ(notices, (std::vector<std::string> { "Pause" }));
    auto list = fullList();
    ASSERT_TRUE(list);
    // While the list is up, the stage is hidden and keys no longer reach it.
    EXPECT_FALSE(app().showsStage());
    EXPECT_FALSE(app().keysReachStage());
    EXPECT_EQ(list->rootViewController(), gameRoot);
    EXPECT_EQ(list->tableView()->appKey(), native::getFeaturedListAppkey());
    EXPECT_EQ(list->tableView()->currentViewController(), list);
    // Status bar hidden while the game runs: (0, 32, 480, 288) on a phone.
    EXPECT_EQ(list->tableView()->frame(), CGRectMake(0, 32, 480, 288));
    EXPECT_EQ(list->loadingWaitView()->frame(), CGRectMake(0, 32, 480, 288));
    // Both are centred across the 480 width: the label's x is (480 - 300) / 2 = 90 and the
    // spinner's x is (480 - 30) / 2 = 225.
    EXPECT_EQ(list->loadingStatusLabel()->frame(), CGRectMake(90, 180, 300, 21));
    EXPECT_EQ(list->loadingActivityIndicator()->frame(), CGRectMake(225, 190, 30, 30));
    EXPECT_EQ(list->view()->backgroundColor().red, 1);

    // Going back restores the game's root, sends Resume and lets keys reach the stage again.
    list->backToPreviousView();
    frames();
    EXPECT_EQ(notices, (std::vector<std::string> { "Pause", "Resume" }));
    EXPECT_EQ(app().keyWindow()->rootViewController(), gameRoot);
    EXPECT_TRUE(app().keysReachStage());

    // Each opening is a new list from its first page.
    EXPECT_TRUE(context->call("ShowFeaturedGame").toBoolean());
    EXPECT_NE(fullList(), list);
    // A second opening while a list is up changes nothing.
    EXPECT_FALSE(context->call("ShowFeaturedGame").toBoolean());
    frames();
    EXPECT_EQ(notices, (std::vector<std::string> { "Pause", "Resume", "Pause" }));
}

TEST_F(MoreGamesTest, TheListFollowsRotationBetweenTheLandscapeOrientationsWithTheStatusBarShown)
{
    start();
    app().setStatusBarHidden(false);
    ASSERT_TRUE(context->call("ShowFeaturedGame").toBoolean());
    auto list = fullList();
    ASSERT_TRUE(list);
    // 320 by 480 screen in landscape, status bar 480 by 20, bar 32 high.
    EXPECT_EQ(app().statusBarFrame(), CGRectMake(0, 0, 480, 20));
    // With the status bar shown, the height is 320 - 20 - 32 = 268.
    EXPECT_EQ(list->tableView()->frame(), CGRectMake(0, 32, 480, 268));

    // The status bar goes while the list is up; the next rotation lays the
    // list and its cover out again.
    app().setStatusBarHidden(true);
    // The rotation lays the list out again for the now hidden bar, giving back the full 288
    // height.
    EXPECT_TRUE(InterfaceRotation::rotateTo(4));
    EXPECT_EQ(list->tableView()->frame(), CGRectMake(0, 32, 480, 288));
    EXPECT_EQ(list->loadingWaitView()->frame(), CGRectMake(0, 32, 480, 288));
    app().setStatusBarHidden(false);
    EXPECT_TRUE(InterfaceRotation::rotateTo(3));
    EXPECT_EQ(list->tableView()->frame(), CGRectMake(0, 32, 480, 268));
    EXPECT_EQ(list->loadingWaitView()->frame(), CGRectMake(0, 32, 480, 268));
    EXPECT_EQ(list->loadingStatusLabel()->frame(), CGRectMake(90, 180, 300, 21));
    // Never to portrait.
    EXPECT_FALSE(list->shouldAutorotateToInterfaceOrientation(1));
    EXPECT_FALSE(list->shouldAutorotateToInterfaceOrientation(2));
    EXPECT_FALSE(InterfaceRotation::rotateTo(1));
    EXPECT_EQ(app().statusBarOrientation(), 3);
}

TEST_F(MoreGamesTest, ChoosingARowInTheFullListOpensThePageAndLeavesTheListUp)
{
    start();
    ASSERT_TRUE(context->call("ShowFeaturedGame").toBoolean());
    auto list = fullList();
    // Fifteen entries give sixteen rows, the last being the loading row; the cover is removed once
    // they arrive.
    ASSERT_TRUE(pumpUntil([&] { return list->promoterDatas().size() == 15; }));
    PromotionListView& table = *list->tableView();
    EXPECT_FALSE(list->loadingWaitView()->superview());
    EXPECT_EQ(table.numberOfRowsInSection(0), 16);

    CGRect row = table.rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0));
    // Taps near the middle of the first row.
    tap(table, { row.origin.x + 200, row.origin.y + 35 });
    ASSERT_EQ(opener->requests().size(), 1u);
    // The full list shows the catalogue in the other order.
    EXPECT_EQ(opener->requests()[0].url, "https://games.example.org/pipsqueak-patrol");
    EXPECT_EQ(fullList(), list);
    EXPECT_FALSE(table.indexPathForSelectedRow());

    // The loading row only deselects.
    double end = table.contentSize().height - table.bounds().size.height;
    // The gate holds page loads so the loading row stays in its loading state during the tap; it
    // is released at the end so no load is left held.
    auto gate = std::make_shared<CountingLoadGate>("promotion page");
    LoadGate::setCurrent(gate);
    table.setContentOffset({ 0, end });
    CGRect loading = table.rectForRowAtIndexPath(NSIndexPath::indexPathForRow(15, 0));
    tap(table, { loading.origin.x + 200, loading.origin.y + 35 });
    EXPECT_EQ(opener->requests().size(), 1u);
    EXPECT_FALSE(table.indexPathForSelectedRow());
    auto loadingCell = table.cellForRowAtIndexPath(NSIndexPath::indexPathForRow(15, 0));
    ASSERT_TRUE(loadingCell);
    // The loading row's own label and spinner frames.
    EXPECT_EQ(loadingCell->contentView()->subviews()[3]->frame(), CGRectMake(120, 20, 120, 30));
    EXPECT_EQ(loadingCell->contentView()->subviews()[4]->frame(), CGRectMake(115, 20, 30, 30));
    gate->allow(5);
}

TEST_F(MoreGamesTest, AnEmptyFullListShowsTheNoNetworkStateOnALightCoverAndBackStillWorks)
{
    // An empty catalogue for the full list's app key leads to the no-network state.
    writeCatalogue(native::getFeaturedListAppkey(), "[]");
    start();
    auto gameRoot = app().gameViewController();
    ASSERT_TRUE(context->call("ShowFeaturedGame").toBoolean());
    auto list = fullList();
    ASSERT_TRUE(pumpUntil([&] { return list->noNetworkImageView() != nullptr; }));
    EXPECT_EQ(list->loadingWaitView()->backgroundColor().red, UIColor::lightGrayColor().red);
    EXPECT_EQ(list->loadingStatusLabel()->text(), "Sorry, Network error. Please try it again later.");
    EXPECT_TRUE(list->loadingActivityIndicator()->isHidden());
    // The image is centred across the width: x = (480 - 64) / 2 = 208.
    EXPECT_EQ(list->noNetworkImageView()->frame(), CGRectMake((480 - 64) / 2.0, 100, 64, 36));
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 0);
    list->backToPreviousView();
    EXPECT_EQ(app().keyWindow()->rootViewController(), gameRoot);
}

TEST_F(MoreGamesTest, TheFunctionTableHoldsShowFeaturedGameAfterTheAdvertisement)
{
    start();
    const FRENamedFunction_* table = native::ANExtension::functionTable();
    ASSERT_TRUE(table);
    ASSERT_GE(native::ANExtension::functionNum(), 3u);
    // The third entry is ShowFeaturedGame and carries non-null function data.
    EXPECT_STREQ(reinterpret_cast<const char*>(table[2].name), "ShowFeaturedGame");
    EXPECT_TRUE(table[2].functionData);
}

}
