/*
 * Presents the leaderboard screen over the game and checks it against scores put straight into the
 * shared service's store. fill reports the other players, a top entry and the local player, then
 * waits until the store is idle, so the screen built by present already sees every score. present
 * makes a GKLeaderboardViewController for the category, sets its delegate and presents it modally
 * over the game view controller. Finish counts Done presses and does the dismissal. rowCentre
 * turns a list row into a screen point from the bar, header and row heights minus the list's
 * scroll offset, and the pixel check relies on it.
 */
#include "ios/gamekit/GKLeaderboardViewController.h"

#include "ios/IosTestSupport.h"
#include "ios/UIButton.h"
#include "ios/UIScrollView.h"
#include "ios/gamekit/GameKitService.h"

#include <cairo.h>

#include <cstdlib>

using namespace ios;

namespace {

constexpr const char* category = "com.Kestrune.Trandle";

class Finish : public GKLeaderboardViewControllerDelegate {
public:
    void leaderboardViewControllerDidFinish(GKLeaderboardViewController& controller) override
    {
        ++calls;
        // This dismissal is what closes the screen when Done is pressed.
        controller.dismissModalViewControllerAnimated(true);
    }
    int calls = 0;
};

class LeaderboardScreenThreadsTest : public IosTest {
protected:
    // Scores of other players, and the local player's.
    void fill(int others)
    {
        LeaderboardStore& store = GameKitService::shared()->store();
        for (int i = 0; i < others; ++i) {
            std::string name = "Player " + std::to_string(i + 1);
            // With twelve others, (i * 7) % 12 for i = 0 to 11 gives 0, 7, 2, 9, 4, 11, 6, 1, 8,
            // 3, 10, 5, each once because 7 and 12 share no factor, so the scores are 1000 to 3750
            // in steps of 250, reported out of order; twenty works the same way.
            store.report({ category, "p" + std::to_string(i), name, 1000 + 250 * ((i * 7) % others) }, nullptr);
        }
        store.report({ category, "top", "Quorvel", 4294967295 }, nullptr);
        auto player = GKLocalPlayer::localPlayer();
        // With twelve others, 2600 falls between 2500 and 2750, so the local row has a neighbour
        // below it for the colour check.
        store.report({ category, player->playerID(), player->alias(), 2600 }, nullptr);
        // Waiting until the store is idle makes every report visible before the screen reads the
        // board.
        store.waitUntilIdle();
    }

    std::shared_ptr<GKLeaderboardViewController> present(std::shared_ptr<Finish> delegate)
    {
        auto controller = std::make_shared<GKLeaderboardViewController>();
        controller->setCategory(category);
        controller->setLeaderboardDelegate(delegate);
        UIApplication::sharedApplication()->gameViewController()->presentModalViewController(controller, true);
        return controller;
    }
};

// The row on screen at a list row's middle, in screen points.
CGPoint rowCentre(const GKLeaderboardViewController& controller, int row)
{
    double top = GKLeaderboardViewController::barHeight + GKLeaderboardViewController::headHeight;
    // For row 2 at zero offset, the centre lies 2.5 row heights below the bar and header.
    double y = top + (row + 0.5) * GKLeaderboardViewController::rowHeight - controller.listView()->contentOffset().y;
    return { 240, y };
}

}

TEST_F(LeaderboardScreenThreadsTest, ListsEachPlayersBestScoreWithTheLocalPlayerMarked)
{
    launch();
    fill(12);
    auto delegate = std::make_shared<Finish>();
    auto controller = present(delegate);
    ASSERT_TRUE(controller->isViewLoaded());

    const auto& entries = controller->entries();
    // Twelve others, the top entry and the local player make 14.
    ASSERT_EQ(entries.size(), 14u);
    EXPECT_EQ(entries[0].alias, "Quorvel");
    EXPECT_EQ(entries[0].value, 4294967295);
    for (size_t i = 0; i < entries.size(); ++i) {
        // Ranks run 1, 2, 3 without gaps, and values never rise down the list.
        EXPECT_EQ(entries[i].rank, int(i) + 1);
        if (i > 0) {
            EXPECT_GE(entries[i - 1].value, entries[i].value);
        }
    }
    ASSERT_GE(controller->localPlayerRow(), 0);
    EXPECT_EQ(entries[controller->localPlayerRow()].value, 2600);
    EXPECT_EQ(entries[controller->localPlayerRow()].playerID, GKLocalPlayer::localPlayer()->playerID());

    // The local player's row stands out from its neighbours.
    ViewPicture picture;
    CGPoint local = rowCentre(*controller, controller->localPlayerRow());
    CGPoint other = rowCentre(*controller, controller->localPlayerRow() + 1);
    EXPECT_NE(picture.rgb(int(local.x), int(local.y)), picture.rgb(int(other.x), int(other.y)));

    // With TRANDLE_PICTURE_DIR set, a picture at the phone's two pixels a
    // point, to look at.
    if (const char* folder = std::getenv("TRANDLE_PICTURE_DIR")) {
        // A 960 by 640 surface scaled by two holds the 480 by 320 point screen.
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 960, 640);
        cairo_t* cr = cairo_create(surface);
        cairo_scale(cr, 2, 2);
        UIApplication::sharedApplication()->drawViews(cr);
        cairo_destroy(cr);
        std::filesystem::path file = std::filesystem::path(folder) / "leaderboard-screen.png";
        EXPECT_EQ(cairo_surface_write_to_png(surface, file.c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(surface);
    }
}

TEST_F(LeaderboardScreenThreadsTest, TheListScrollsAndDoneTellsTheDelegate)
{
    launch();
    fill(20);
    auto delegate = std::make_shared<Finish>();
    auto controller = present(delegate);
    auto& app = *UIApplication::sharedApplication();
    auto list = controller->listView();
    // Twenty others plus the top entry and the local player give 22 rows.
    EXPECT_EQ(list->contentSize().height, 22 * GKLeaderboardViewController::rowHeight);
    EXPECT_TRUE(list->canScroll());

    // A wheel step of -3 on the vertical axis over the list scrolls it down, and wheel returns
    // true because the list took it.
    EXPECT_TRUE(app.wheel({ 240, 200 }, 0, -3));
    EXPECT_GT(list->contentOffset().y, 0);
    // Far down, the list stops at its last row.
    for (int i = 0; i < 20; ++i)
        app.wheel({ 240, 200 }, 0, -3);
    // Twenty more steps overshoot; the offset stops at content height minus visible height.
    EXPECT_DOUBLE_EQ(list->contentOffset().y, list->contentSize().height - list->bounds().size.height);

    // Done, pressed and released where it lies on screen.
    CGRect done = controller->doneButton()->frame();
    CGPoint at { done.origin.x + done.size.width / 2, done.origin.y + done.size.height / 2 };
    EXPECT_TRUE(app.pointerDown(at));
    app.pointerUp(at);
    EXPECT_EQ(delegate->calls, 1);
    EXPECT_EQ(app.gameViewController()->modalViewController(), nullptr);
}

TEST_F(LeaderboardScreenThreadsTest, AnEmptyBoardSaysSo)
{
    launch();
    auto controller = present(std::make_shared<Finish>());
    EXPECT_TRUE(controller->entries().empty());
    EXPECT_EQ(controller->localPlayerRow(), -1);
    // The entries are empty, yet the list still holds a view for the empty board.
    ASSERT_FALSE(controller->listView()->subviews().empty());
}
