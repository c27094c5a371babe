// The native views over a stage, drawn the way the window draws them: a
// kept frame brought up to date with Renderer::renderChanged, which repaints
// only the areas the views marked. After each kind of change the kept frame
// must be what a whole render of the same screen draws.

#include "IosTestSupport.h"

#include "support/KeptFrame.h"
#include "support/TestArtwork.h"

#include "ios/NativeScreen.h"
#include "ios/UIActivityIndicatorView.h"
#include "ios/UIImageView.h"
#include "ios/UILabel.h"
#include "ios/UINavigationBar.h"
#include "ios/UITableView.h"
#include "ios/ads/ADKBannerView.h"
#include "ios/ads/ADKFullScreenAdViewController.h"
#include "runtime/display/Stage.h"
#include "runtime/player/Clock.h"

#include <functional>

using namespace ios;

namespace {

// NumberedRows of 40 points in one section, each titled with its number.
class NumberedRows : public UITableViewDataSource, public UITableViewDelegate {
public:
    // The number of rows. Lowering it takes effect only with reloadData.
    int count = 12;

    int numberOfRowsInSection(UITableView&, int) override { return count; }
    std::shared_ptr<UITableViewCell> cellForRowAtIndexPath(UITableView& table, NSIndexPath path) override
    {
        // A waiting cell is reused, and otherwise a new one is made under the same identifier.
        auto cell = table.dequeueReusableCellWithIdentifier("row");
        if (!cell)
            cell = std::make_shared<UITableViewCell>(UITableViewCellStyleDefault, "row");
        cell->textLabel()->setText("Row " + std::to_string(path.row));
        return cell;
    }
    double heightForRowAtIndexPath(UITableView&, NSIndexPath) override { return 40; }
};

// A launched phone whose game view holds one view of each kind, over a
// stage of two rectangles, drawn at the phone's two pixels a point.
class ViewRepaint : public IosTest {
protected:
    // The clock is made virtual first, so the spinner moves only when a case advances it. The
    // stage and the overlay are set before the views are built, and every view is attached to the
    // root view.
    void SetUp() override
    {
        IosTest::SetUp();
        runtime::Clock::instance().reset(runtime::Clock::Mode::Virtual);
        launch();
        // One rectangle fills the stage, and a second sits in the middle under several of the
        // views.
        stage.addChild(rectShape(0, 0, 480, 320, 0x336699));
        stage.addChild(rectShape(100, 60, 250, 180, 0xCC8844));
        renderer.setScreenSize(480, 320);
        // The renderer draws the native screen as an overlay above the stage.
        renderer.setOverlay(screen);

        const UIViewPtr& root = rootView();
        label->setBackgroundColor(UIColor::colorWithRed(1, 1, 0.8, 1));
        label->setText("Score 10");
        root->addSubview(label);
        button->setTitle("Play", UIControlStateNormal);
        button->setFrame(CGRectMake(160, 20, 100, 40));
        root->addSubview(button);
        root->addSubview(picture);
        box->setBackgroundColor(UIColor::colorWithRed(0.2, 0.6, 0.3, 1));
        // inBox starts at x 100 and is 100 wide, so it reaches 200, past box's width of 150, and
        // clipping cuts it. Its flexible width makes it follow any resize of box.
        box->setClipsToBounds(true);
        inBox->setBackgroundColor(UIColor::colorWithRed(0.9, 0.1, 0.1, 1));
        inBox->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
        box->addSubview(inBox);
        root->addSubview(box);
        table->setDataSource(rows);
        table->setDelegate(rows);
        table->reloadData();
        root->addSubview(table);
        spinner->setFrame(CGRectMake(420, 20, 37, 37));
        root->addSubview(spinner);
        // Started here, so the spinner animates from the first frame; how far it turns depends on
        // the clock.
        spinner->startAnimating();
        item->setTitle("Scores");
        // A bar button with no target and an empty action; only its drawing matters here.
        item->setLeftBarButtonItem(std::make_shared<UIBarButtonItem>("Back", UIBarButtonItemStylePlain, nullptr, [] { }));
        bar->setTopItem(item);
        root->addSubview(bar);
        banner->setAdUnitID("unit-a");
        // The banner is placed but loads only when a case asks it to.
        banner->setFrame(CGRectMake(0, 240, 320, 50));
        root->addSubview(banner);
    }

    // Brings the kept frame up to date; the repainted rectangles.
    std::vector<runtime::PixelRect> update() { return frame.update(renderer, stage); }
    int differenceFromWholeRender() const { return frame.differenceFromWholeRender(renderer, stage); }

    runtime::Stage stage { 480, 320 };
    runtime::Renderer renderer;
    std::shared_ptr<NativeScreen> screen = std::make_shared<NativeScreen>();
    // Twice the stage's 480 by 320 in each direction.
    KeptFrame frame { 960, 640 };

    std::shared_ptr<UILabel> label = std::make_shared<UILabel>(CGRectMake(20, 20, 120, 30));
    std::shared_ptr<UIButton> button = UIButton::buttonWithType(UIButtonTypeRoundedRect);
    std::shared_ptr<UIImageView> picture = std::make_shared<UIImageView>(CGRectMake(280, 10, 64, 64));
    std::shared_ptr<UIView> box = std::make_shared<UIView>(CGRectMake(20, 80, 150, 80));
    std::shared_ptr<UIView> inBox = std::make_shared<UIView>(CGRectMake(100, 40, 100, 60));
    std::shared_ptr<NumberedRows> rows = std::make_shared<NumberedRows>();
    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRectMake(200, 90, 200, 150), UITableViewStyleGrouped);
    std::shared_ptr<UIActivityIndicatorView> spinner = std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorViewStyleWhiteLarge);
    std::shared_ptr<UINavigationItem> item = std::make_shared<UINavigationItem>();
    // The bar runs along the bottom 30 points of the screen.
    std::shared_ptr<UINavigationBar> bar = std::make_shared<UINavigationBar>(CGRectMake(0, 290, 480, 30));
    std::shared_ptr<ADKBannerView> banner = std::make_shared<ADKBannerView>(ADKAdSize::banner());
};

}

TEST_F(ViewRepaint, EveryKindOfChangeIsRepaintedAsAWholeRenderDrawsIt)
{
    UIApplication& app = *UIApplication::sharedApplication();
    // The first update paints from nothing, and it must already match a whole render before any
    // change is made.
    update();
    ASSERT_LE(differenceFromWholeRender(), 1);

    UIImagePtr placeholder = UIImage::imageNamed("um_placeholder");
    UIImagePtr noNetwork = UIImage::imageNamed("um_no_network");
    ASSERT_TRUE(placeholder && noNetwork);
    // A translucent view, so whatever lies under it shows through in both renders.
    auto added = std::make_shared<UIView>(CGRectMake(60, 20, 90, 90));
    added->setBackgroundColor(UIColor::colorWithRed(0.5, 0.2, 0.8, 0.7));
    // The alert has no delegate; the cases only show it, change it and dismiss it.
    auto alert = std::make_shared<UIAlertView>("Game over", "You scored 10", std::weak_ptr<UIAlertViewDelegate>(), "OK");
    auto game = app.gameViewController();
    // The house advertisement at the screen's size: cairo shades a picture
    // scaled to a size not its own up to two levels differently where a
    // clip cuts it, whatever marks the change.
    auto creative = std::make_shared<UIImage>(cairo_image_surface_create_from_png(
        (ad_settings_for_tests::catalogue() / "quillo-dash" / "fullscreen-480x320.png").c_str()));
    auto advertisement = std::make_shared<ADKFullScreenAdViewController>(creative);
    // A bare controller to swap in as the window's root and then back out.
    auto otherRoot = std::make_shared<UIViewController>();

    struct Case {
        const char* change;
        std::function<void()> apply;
        // Whether the change must mark any area at all.
        bool repaints = true;
    };
    // The cases run in order, and each builds on the state the earlier ones left. The button is
    // hidden and then shown, and pressed, dragged out and back, then released. The added view is
    // added, moved, put into the table and removed. The alert is shown before it is changed and
    // dismissed. The advertisement is presented before its close button is pressed and released.
    // While it covers the screen, a change to the stage is expected to mark nothing.
    const Case cases[] = {
        { "a background colour", [&] { label->setBackgroundColor(UIColor::colorWithRed(0.3, 0.3, 1, 0.5)); } },
        { "a text", [&] { label->setText("Score 12345, a text longer than the label"); } },
        { "lines beyond the label's height", [&] { label->setText("One\nTwo\nThree"); } },
        { "a text colour", [&] { label->setTextColor(UIColor::whiteColor()); } },
        { "a text alignment", [&] { label->setText("Ten"); label->setTextAlignment(NSTextAlignmentRight); } },
        { "a font", [&] { label->setFont(UIFont::boldSystemFontOfSize(24)); } },
        { "a move to a fraction of a point", [&] { label->setFrame(CGRectMake(30.25, 25.5, 120, 30)); } },
        { "a size the subviews follow", [&] { box->setFrame(CGRectMake(20, 80, 170, 100)); } },
        { "an alpha", [&] { box->setAlpha(0.5); } },
        { "a corner radius", [&] { box->layer().setCornerRadius(12); } },
        { "clipping to rounded corners", [&] { box->layer().setMasksToBounds(true); } },
        { "clipping taken off", [&] { box->layer().setMasksToBounds(false); box->setClipsToBounds(false); } },
        { "hiding", [&] { button->setHidden(true); } },
        { "showing", [&] { button->setHidden(false); } },
        { "a button title", [&] { button->setTitle("Play again, a title wider than its button", UIControlStateNormal); } },
        { "a button title colour", [&] { button->setTitleColor(UIColor::blackColor(), UIControlStateNormal); } },
        { "a button font", [&] { button->setTitleFont(UIFont::systemFontOfSize(11)); } },
        { "a button image", [&] { button->setImage(placeholder, UIControlStateNormal); } },
        { "a press", [&] { button->touchesBegan({ 5, 5 }); } },
        { "a drag out of the button", [&] { button->touchesMoved({ 300, 5 }); } },
        { "a drag back in", [&] { button->touchesMoved({ 5, 5 }); } },
        { "a release", [&] { button->touchesEnded({ 5, 5 }); } },
        { "an image", [&] { picture->setImage(placeholder); } },
        { "another image", [&] { picture->setImage(noNetwork); } },
        { "a subview added", [&] { rootView()->addSubview(added); } },
        { "a subview moved under the others", [&] { rootView()->insertSubview(added, 0); } },
        { "a subview brought to the front", [&] { rootView()->bringSubviewToFront(added); } },
        { "a subview moved into another", [&] { table->addSubview(added); } },
        { "a subview removed", [&] { added->removeFromSuperview(); } },
        { "scrolling", [&] { table->setContentOffset({ 0, 55 }); } },
        { "a row selected", [&] { table->selectRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0), false); } },
        { "a row deselected", [&] { table->deselectRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0), false); } },
        { "a cell's text", [&] { table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(3, 0))->textLabel()->setText("Changed"); } },
        { "fewer rows", [&] { rows->count = 2; table->reloadData(); } },
        { "the spinner turns", [&] { runtime::Clock::instance().advance(250); } },
        { "the spinner stops", [&] { spinner->setHidesWhenStopped(false); spinner->stopAnimating(); } },
        { "the spinner's style", [&] { spinner->setActivityIndicatorViewStyle(UIActivityIndicatorViewStyleGray); } },
        { "a bar title", [&] { item->setTitle("All the scores of the week"); } },
        { "a bar style", [&] { bar->setBarStyle(UIBarStyleBlackTranslucent); } },
        { "a bar's button taken", [&] { item->setLeftBarButtonItem(nullptr); } },
        { "the banner loads", [&] { banner->loadRequest(ADKRequest::request()); } },
        { "the banner fails", [&] { banner->setAdUnitID(""); banner->loadRequest(ADKRequest::request()); } },
        { "the status bar shown", [&] { app.setStatusBarHidden(false); } },
        { "the status bar hidden", [&] { app.setStatusBarHidden(true); } },
        { "an alert up", [&] { alert->show(); } },
        { "the alert's title", [&] { alert->setTitle("Game over, and a title far too long for the alert"); } },
        { "the alert's message", [&] { alert->setMessage("One line\nand another\nand a third"); } },
        { "the alert gains a button", [&] { alert->addButtonWithTitle("Again"); } },
        { "the alert's button pressed", [&] { alert->buttonAtIndex(1)->touchesBegan({ 2, 2 }); } },
        { "the alert dismissed", [&] { alert->dismissWithClickedButtonIndex(0, false); } },
        { "a full-screen controller presented", [&] { game->presentModalViewController(advertisement, false); } },
        { "its close button pressed", [&] { advertisement->closeButton()->touchesBegan({ 2, 2 }); } },
        { "the stage changes under it", [&] { stage.addChild(rectShape(0, 0, 50, 50, 0xFFFFFF)); }, false },
        { "the controller dismissed", [&] { advertisement->closeButton()->touchesEnded({ 2, 2 }); } },
        { "another root controller", [&] { app.keyWindow()->setRootViewController(otherRoot); } },
        { "the game's controller back", [&] { app.keyWindow()->setRootViewController(game); } },
    };
    // For each change, one update must repaint something exactly when repaints says so. After
    // that, the kept frame must be within one of a whole render.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        // Comparing whether the list of repainted rectangles is non-empty turns it into a yes or
        // no.
        EXPECT_EQ(!update().empty(), c.repaints);
        EXPECT_LE(differenceFromWholeRender(), 1);
    }
}

TEST_F(ViewRepaint, ViewsLeftAloneRepaintNothing)
{
    UIApplication& app = *UIApplication::sharedApplication();
    struct Case {
        const char* screen;
        std::function<void()> apply;
    };
    // The cases run in order: the alert shown in the third case is the one the fourth finds and
    // dismisses.
    const Case cases[] = {
        { "the views over the stage", [] { } },
        { "a stopped spinner", [&] { spinner->stopAnimating(); } },
        { "an alert up", [&] {
             auto alert = std::make_shared<UIAlertView>("Paused", "", std::weak_ptr<UIAlertViewDelegate>(), "Resume");
             alert->show();
         } },
        { "a full-screen controller", [&] {
             // The alert is reached through the application rather than kept, because the previous
             // case's lambda let go of its pointer.
             app.visibleAlert()->dismissWithClickedButtonIndex(0, false);
             // The controller is given a null creative and is still presented over the game.
             app.gameViewController()->presentModalViewController(std::make_shared<ADKFullScreenAdViewController>(nullptr), false);
         } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        c.apply();
        // This first update takes in whatever the case changed. The two after it must find nothing
        // marked.
        update();
        // The clock stands still, so even an animating spinner has not
        // turned.
        EXPECT_TRUE(update().empty());
        EXPECT_TRUE(update().empty());
        EXPECT_LE(differenceFromWholeRender(), 1);
    }
}
