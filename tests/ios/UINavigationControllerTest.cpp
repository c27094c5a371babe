/*
 * Checks that a UINavigationController keeps pushed controllers without loading their views until
 * it becomes the key window's root. Once shown, it lays out its bar and the top page's view at
 * sizes set by idiom and status bar, and sends presses to the left bar button. It also lets a
 * rotation through only where the top Page allows it. Each test launches through IosTest, builds a
 * Page, pushes it and installs the controller as root. The Page records loads and rotations so the
 * tests can assert on them.
 */
#include "IosTestSupport.h"

#include "ios/InterfaceRotation.h"
#include "ios/UINavigationController.h"
#include "ios/UINavigationItem.h"

using namespace ios;

namespace {

// Counts its viewDidLoad and the rotations it hears of; turns only to the
// orientations it is told.
class Page : public UIViewController {
public:
    int loads = 0;
    std::vector<int> rotations;
    // The orientation values this page accepts. A test may replace the list part way through, and
    // the next rotateTo asks again.
    std::vector<int> allowed = { 3, 4 };

    // The answer is membership in allowed, so an empty list refuses every orientation.
    bool shouldAutorotateToInterfaceOrientation(int o) override
    {
        return std::find(allowed.begin(), allowed.end(), o) != allowed.end();
    }
    // Only turns that actually happen are recorded. A refused rotateTo adds nothing, which the
    // last test relies on when it expects exactly two entries.
    void willAnimateRotationToInterfaceOrientation(int o, double) override { rotations.push_back(o); }

protected:
    // Counting here lets the tests prove that the view loads lazily and only once.
    void viewDidLoad() override { ++loads; }
};

TEST_F(IosTest, APushedControllerLoadsItsViewWhenTheNavigationControllerFirstShowsIt)
{
    launch();
    auto page = std::make_shared<Page>();
    auto navigation = std::make_shared<UINavigationController>();
    navigation->pushViewController(page, true);
    // Pushing onto a navigation controller that is not yet on screen leaves the page's view
    // unloaded.
    EXPECT_EQ(page->loads, 0);
    EXPECT_EQ(page->navigationController(), navigation.get());
    EXPECT_EQ(navigation->topViewController(), page);

    auto* app = UIApplication::sharedApplication();
    // Installing the controller as root triggers the first load. The page's view then sits inside
    // the navigation view beside the bar, and the game stage is no longer shown.
    app->keyWindow()->setRootViewController(navigation);
    EXPECT_EQ(page->loads, 1);
    EXPECT_EQ(page->view()->superview(), navigation->view().get());
    EXPECT_FALSE(app->showsStage());
    EXPECT_EQ(navigation->navigationBar()->superview(), navigation->view().get());

    // A second push while shown loads the new top at once.
    auto next = std::make_shared<Page>();
    navigation->pushViewController(next, false);
    EXPECT_EQ(next->loads, 1);
    // The previous top's view is taken out of the hierarchy.
    EXPECT_EQ(page->view()->superview(), nullptr);

    // Putting the game controller back as root shows the stage again and does not load the old
    // page a second time.
    app->keyWindow()->setRootViewController(app->gameViewController());
    EXPECT_TRUE(app->showsStage());
    EXPECT_EQ(page->loads, 1);
}

TEST_F(IosTest, TheBarIs32HighOnAPhoneInLandscapeAnd44OnATabletAndLiesUnderTheStatusBar)
{
    // Phone landscape is 480 by 320 points. With the status bar hidden, the bar starts at y 0 and
    // the content fills the screen. With it shown, both move down 20, so the content is 320 - 20 =
    // 300 high. On a tablet the bar is 44 high over 1024 by 768.
    struct Case {
        UIUserInterfaceIdiom idiom;
        bool statusBarHidden;
        CGRect bar;
        CGRect content;
    };
    for (Case c : { Case { UIUserInterfaceIdiomPhone, true, CGRectMake(0, 0, 480, 32), CGRectMake(0, 0, 480, 320) },
                    Case { UIUserInterfaceIdiomPhone, false, CGRectMake(0, 20, 480, 32), CGRectMake(0, 20, 480, 300) },
                    Case { UIUserInterfaceIdiomPad, true, CGRectMake(0, 0, 1024, 44), CGRectMake(0, 0, 1024, 768) } }) {
        launch(c.idiom);
        auto* app = UIApplication::sharedApplication();
        app->setStatusBarHidden(c.statusBarHidden);
        auto page = std::make_shared<Page>();
        auto navigation = std::make_shared<UINavigationController>();
        navigation->pushViewController(page, false);
        app->keyWindow()->setRootViewController(navigation);
        EXPECT_EQ(navigation->navigationBar()->frame(), c.bar);
        EXPECT_EQ(page->view()->frame(), c.content);
        // Terminating before the next case lets launch start again with another idiom.
        UIApplication::terminate();
    }
}

TEST_F(IosTest, TheLeftButtonRunsItsActionAndTheBarShowsTheTitle)
{
    launch();
    auto page = std::make_shared<Page>();
    auto navigation = std::make_shared<UINavigationController>();
    navigation->pushViewController(page, false);
    int pressed = 0;
    page->navigationItem()->setLeftBarButtonItem(
        std::make_shared<UIBarButtonItem>("Back", UIBarButtonItemStylePlain, page.get(), [&] { ++pressed; }));
    page->navigationItem()->setTitle("Popular Games");
    auto* app = UIApplication::sharedApplication();
    app->keyWindow()->setRootViewController(navigation);
    // The style is set after the controller is shown, so the bar restyles while it is on screen.
    navigation->navigationBar()->setBarStyle(UIBarStyleBlackTranslucent);
    ASSERT_TRUE(navigation->navigationBar()->leftButton());
    EXPECT_EQ(navigation->navigationBar()->leftButton()->titleForState(UIControlStateNormal), "Back");
    EXPECT_EQ(navigation->navigationBar()->topItem()->title(), "Popular Games");

    ViewPicture picture; // lays the bar out
    // The button frame is used as screen points here, which holds because the bar sits at the
    // origin with the status bar hidden.
    CGRect button = navigation->navigationBar()->leftButton()->frame();
    CGPoint centre { button.origin.x + button.size.width / 2, button.origin.y + button.size.height / 2 };
    app->pointerDown(centre);
    app->pointerUp(centre);
    // One down and one up inside the button fire the action exactly once.
    EXPECT_EQ(pressed, 1);

    // Hiding the bar through the controller also hides the bar view itself.
    navigation->setNavigationBarHidden(true, true);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_TRUE(navigation->navigationBar()->isHidden());
}

TEST_F(IosTest, RotationTurnsOnlyBetweenTheLandscapeOrientationsTheRootAllows)
{
    launch();
    auto page = std::make_shared<Page>();
    auto navigation = std::make_shared<UINavigationController>();
    navigation->pushViewController(page, false);
    auto* app = UIApplication::sharedApplication();
    app->keyWindow()->setRootViewController(navigation);

    // 4 is in the page's default list, so the turn succeeds and the status bar orientation follows
    // it.
    EXPECT_TRUE(InterfaceRotation::rotateTo(4));
    EXPECT_EQ(app->statusBarOrientation(), 4);
    EXPECT_FALSE(InterfaceRotation::rotateTo(1));
    // After the list becomes {1, 3}, 1 is still refused even though it is listed, 4 is now
    // refused, and only 3 goes through.
    page->allowed = { 1, 3 };
    EXPECT_FALSE(InterfaceRotation::rotateTo(1));
    EXPECT_FALSE(InterfaceRotation::rotateTo(4));
    EXPECT_TRUE(InterfaceRotation::rotateTo(3));
    EXPECT_EQ(app->statusBarOrientation(), 3);
    // Only the two accepted turns reached willAnimateRotationToInterfaceOrientation, in the order
    // they happened.
    EXPECT_EQ(page->rotations, (std::vector<int> { 4, 3 }));
}

}
