/*
 * Checks alerts and modal controllers on a launched phone app. Shown alerts queue one at a time,
 * take every press, and keep keys from the stage until the last is dismissed. Each alert tells its
 * delegate which button was pressed, and is laid out at a fixed width, centred on the screen. Only
 * one modal controller can be presented at a time, and a different root controller in the key
 * window hides the stage.
 */
#include "IosTestSupport.h"

#include "ios/UIAlertView.h"
#include "ios/UIButton.h"

#include "runtime/script/Log.h"

using namespace ios;

namespace {

struct AlertDelegate : UIAlertViewDelegate {
    std::vector<std::pair<std::string, int>> dismissed;
    // Records each dismissal as the title and the button index, so the test can check order as
    // well as the button.
    void didDismissWithButtonIndex(UIAlertView& alert, int index) override { dismissed.emplace_back(alert.title(), index); }
};

std::shared_ptr<UIAlertView> makeAlert(const std::string& title, const std::shared_ptr<AlertDelegate>& delegate,
                                       std::vector<std::string> others = {})
{
    // "OK" becomes button 0, and each title in others follows from index 1.
    return std::make_shared<UIAlertView>(title, "message", delegate, "OK", std::move(others));
}

// Presses and releases at the centre of an alert's button.
void pressButton(UIApplication& app, UIAlertView& alert, int index)
{
    auto button = alert.buttonAtIndex(index);
    ASSERT_TRUE(button);
    CGRect f = button->layoutFrame();
    CGRect a = alert.layoutFrame();
    // The button's layout frame is relative to the alert, so its centre is offset by the alert's
    // origin to give a screen point.
    CGPoint p { a.origin.x + f.origin.x + f.size.width / 2, a.origin.y + f.origin.y + f.size.height / 2 };
    ASSERT_TRUE(app.pointerDown(p));
    app.pointerUp(p);
}

}

TEST_F(IosTest, AlertsQueueAndTellTheirDelegateTheButton)
{
    auto& app = launch();
    auto delegate = std::make_shared<AlertDelegate>();
    auto first = makeAlert("first", delegate, { "View More" });
    auto second = makeAlert("second", delegate);
    first->show();
    second->show();
    // Showing an alert that is already queued adds nothing, so the count stays 2.
    first->show();
    EXPECT_EQ(app.alertCount(), 2u);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(app.keysReachStage());

    ViewPicture picture;
    CGRect f = first->layoutFrame();
    EXPECT_EQ(f.size.width, UIAlertView::width);
    // Centred on the 480-point-wide screen with a width of 284, the origin x is (480 - 284) / 2 =
    // 98.
    EXPECT_EQ(f.origin.x, (480 - 284) / 2);
    // The setFrame of an alert is ignored.
    first->setFrame(CGRectMake(0, 0, 10, 10));
    EXPECT_EQ(first->layoutFrame(), f);

    // Every press is the alert's while it is up, even off it.
    EXPECT_TRUE(app.pointerDown({ 2, 2 }));
    app.pointerUp({ 2, 2 });
    EXPECT_TRUE(delegate->dismissed.empty());

    pressButton(app, *first, 1);
    EXPECT_EQ(delegate->dismissed, (std::vector<std::pair<std::string, int>> { { "first", 1 } }));
    EXPECT_TRUE(second->isVisible());
    second->dismissWithClickedButtonIndex(0, true);
    // A second dismiss of the same alert does not tell the delegate again.
    second->dismissWithClickedButtonIndex(0, true);
    EXPECT_EQ(delegate->dismissed.size(), 2u);
    EXPECT_EQ(delegate->dismissed.back(), (std::pair<std::string, int> { "second", 0 }));
    EXPECT_EQ(app.alertCount(), 0u);
    // With the queue empty, the keys reach the stage again.
    EXPECT_TRUE(app.keysReachStage());
}

TEST_F(IosTest, AlertHeightGrowsWithTheMessageLines)
{
    launch();
    // Six and eleven newlines stand in as message lines; the large alert is laid out for a
    // 1024x768 screen.
    UIAlertView small("Popular Games", std::string(6, '\n'), {}, "Back", { "View More" });
    UIAlertView large("Popular Games", std::string(11, '\n'), {}, "Back", { "View More" });
    small.layoutForScreen({ 480, 320 });
    large.layoutForScreen({ 1024, 768 });
    // Room for the lists laid into them: (15, 40, 255, 140) and (15, 50, 255, 225).
    EXPECT_GE(small.buttonAtIndex(0)->layoutFrame().origin.y, 180);
    EXPECT_GE(large.buttonAtIndex(0)->layoutFrame().origin.y, 275);
    EXPECT_LE(small.layoutFrame().size.height, 320);
}

TEST_F(IosTest, AButtonAddedToALaidOutAlertReplacesTheOldButtonViews)
{
    launch();
    auto alert = std::make_shared<UIAlertView>("Game over", "", std::weak_ptr<UIAlertViewDelegate>(), "OK");
    alert->layoutForScreen({ 480, 320 });
    alert->addButtonWithTitle("Again");
    alert->layoutForScreen({ 480, 320 });
    // The two buttons side by side, and no full-width button left under
    // them to show in the gap.
    ASSERT_EQ(alert->subviews().size(), 2u);
    // After relayout, the subviews are exactly the two current button views, in index order.
    EXPECT_EQ(alert->subviews()[0], alert->buttonAtIndex(0));
    EXPECT_EQ(alert->subviews()[1], alert->buttonAtIndex(1));
}

TEST_F(IosTest, PresentingWhilePresentedIsRefusedAndKeepsKeysFromTheStage)
{
    auto& app = launch();
    runtime::LogCapture log;
    auto game = app.gameViewController();
    auto first = std::make_shared<UIViewController>();
    auto second = std::make_shared<UIViewController>();
    game->presentModalViewController(first, true);
    EXPECT_EQ(first->view()->window(), app.keyWindow().get());
    EXPECT_FALSE(app.keysReachStage());
    // The second presentation is refused: the first controller stays presented and one line is
    // logged.
    game->presentModalViewController(second, true);
    EXPECT_EQ(game->modalViewController(), first);
    EXPECT_EQ(log.lines().size(), 1u);
    first->view()->setBackgroundColor(UIColor::whiteColor());
    {
        ViewPicture picture;
        // The presented view's white background reaches pixel (470, 310) of the 480x320 picture,
        // so it fills the screen over the stage.
        EXPECT_EQ(picture.rgb(470, 310), 0xFFFFFFu);
    }
    first->dismissModalViewControllerAnimated(true);
    EXPECT_FALSE(game->modalViewController());
    // Dismissing takes the view out of its window and gives the keys back to the stage.
    EXPECT_EQ(first->view()->window(), nullptr);
    EXPECT_TRUE(app.keysReachStage());

    // Another root hides the stage and keeps the keys away.
    app.keyWindow()->setRootViewController(second);
    EXPECT_FALSE(app.showsStage());
    EXPECT_FALSE(app.keysReachStage());
    app.keyWindow()->setRootViewController(game);
    EXPECT_TRUE(app.showsStage());
    EXPECT_TRUE(app.keysReachStage());
}
