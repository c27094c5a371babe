/*
 * Tests the base view layer. It covers the root view's frame and landscape bounds for each idiom,
 * subview order and reparenting, and width autoresizing. It also covers hit testing, loading
 * images from the bundle, and drawing background colour, alpha and masked corners. Each test
 * starts through IosTest's launch, which sets the device idiom and screen. Results are checked
 * through rootView() and a ViewPicture of the screen sampled at points.
 */
#include "IosTestSupport.h"

#include "ios/UIButton.h"
#include "ios/UIImage.h"
#include "ios/UIImageView.h"
#include "ios/UILabel.h"

using namespace ios;

TEST_F(IosTest, TheRootViewReportsAPortraitFrameAndLaysOutInLandscape)
{
    struct Case {
        UIUserInterfaceIdiom idiom;
        CGRect frame;
        double scale;
    };
    for (Case c : { Case { UIUserInterfaceIdiomPhone, CGRectMake(0, 0, 320, 480), 2 },
                    Case { UIUserInterfaceIdiomPad, CGRectMake(0, 0, 768, 1024), 1 } }) {
        launch(c.idiom);
        EXPECT_EQ(UIDevice::currentDevice().userInterfaceIdiom(), c.idiom);
        EXPECT_EQ(UIScreen::mainScreen().bounds(), c.frame);
        EXPECT_EQ(UIScreen::mainScreen().scale(), c.scale);
        EXPECT_EQ(rootView()->frame(), c.frame);
        // The bounds swap the width and height of the portrait frame, for example 480 by 320 on
        // the phone, so the root view lays out in landscape.
        EXPECT_EQ(rootView()->bounds(), CGRectMake(0, 0, c.frame.size.height, c.frame.size.width));
        auto* app = UIApplication::sharedApplication();
        EXPECT_EQ(app->keyWindow()->rootViewController(), app->gameViewController());
        // Launch leaves the status bar hidden, so its frame is zero.
        EXPECT_TRUE(app->isStatusBarHidden());
        EXPECT_EQ(app->statusBarFrame(), CGRectZero);
        EXPECT_EQ(UIDevice::currentDevice().systemVersion(), "6.0");
    }
}

TEST_F(IosTest, SubviewsKeepTheirOrderAndOneSuperview)
{
    launch();
    auto a = std::make_shared<UIView>(CGRectMake(0, 0, 10, 10));
    auto b = std::make_shared<UIView>(CGRectMake(0, 0, 10, 10));
    auto c = std::make_shared<UIView>(CGRectMake(0, 0, 10, 10));
    rootView()->addSubview(a);
    rootView()->addSubview(b);
    // insertSubview with a sibling places c directly above a, which gives a, c, b.
    rootView()->insertSubview(c, a);
    ASSERT_EQ(rootView()->subviews(), (std::vector<UIViewPtr> { a, c, b }));
    rootView()->bringSubviewToFront(a);
    EXPECT_EQ(rootView()->subviews(), (std::vector<UIViewPtr> { c, b, a }));
    // Adding a view elsewhere moves it.
    b->addSubview(c);
    EXPECT_EQ(rootView()->subviews(), (std::vector<UIViewPtr> { b, a }));
    EXPECT_EQ(c->superview(), b.get());
    EXPECT_TRUE(c->window());
    // Leaving the tree also drops the window link.
    c->removeFromSuperview();
    EXPECT_EQ(c->superview(), nullptr);
    EXPECT_EQ(c->window(), nullptr);
    // A superview that goes leaves no dangling link.
    auto orphan = std::make_shared<UIView>();
    {
        auto parent = std::make_shared<UIView>();
        // parent is released at the end of the scope, and after that orphan must report no
        // superview.
        parent->addSubview(orphan);
    }
    EXPECT_EQ(orphan->superview(), nullptr);
}

TEST_F(IosTest, FlexibleWidthFollowsTheSuperview)
{
    auto parent = std::make_shared<UIView>(CGRectMake(0, 0, 100, 50));
    auto flexible = std::make_shared<UIView>(CGRectMake(10, 5, 30, 20));
    flexible->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    auto fixed = std::make_shared<UIView>(CGRectMake(10, 5, 30, 20));
    parent->addSubview(flexible);
    parent->addSubview(fixed);
    // The parent grows 60 wider, so the flexible child widens from 30 to 90 and keeps its left
    // margin. The fixed child stays as it was.
    parent->setFrame(CGRectMake(0, 0, 160, 80));
    EXPECT_EQ(flexible->frame(), CGRectMake(10, 5, 90, 20));
    EXPECT_EQ(fixed->frame(), CGRectMake(10, 5, 30, 20));
}

TEST_F(IosTest, HitTestingSkipsHiddenMutedAndTransparentViews)
{
    launch();
    auto under = std::make_shared<UIView>(CGRectMake(100, 100, 50, 50));
    auto over = std::make_shared<UIView>(CGRectMake(100, 100, 50, 50));
    rootView()->addSubview(under);
    rootView()->addSubview(over);
    auto* window = UIApplication::sharedApplication()->keyWindow().get();
    EXPECT_EQ(window->hitTest({ 120, 120 }), over.get());
    // Step 0 hides over, step 1 turns off its interaction, and step 2 drops its alpha to 0.005.
    // Each of these alone must let the hit fall through to under.
    for (int step = 0; step < 3; ++step) {
        over->setHidden(step == 0);
        over->setUserInteractionEnabled(step != 1);
        over->setAlpha(step == 2 ? 0.005 : 1);
        EXPECT_EQ(window->hitTest({ 120, 120 }), under.get()) << step;
    }
    // Past the portrait width, the landscape root view still answers.
    EXPECT_EQ(window->hitTest({ 470, 300 }), rootView().get());
}

TEST_F(IosTest, BundleImagesHaveTheirNaturalSize)
{
    launch();
    // The sizes are the files' own: 64 for up and 128 for up2x, with nothing scaled because of the
    // name.
    auto up = UIImage::imageNamed("resource/up.png");
    ASSERT_TRUE(up);
    EXPECT_EQ(up->size().width, 64);
    auto up2x = UIImage::imageNamed("resource/up2x.png");
    ASSERT_TRUE(up2x);
    EXPECT_EQ(up2x->size().width, 128);
    // A missing file, a path that climbs out of the bundle folder and an absolute path all give no
    // image.
    EXPECT_FALSE(UIImage::imageNamed("resource/none.png"));
    EXPECT_FALSE(UIImage::imageNamed("../platform.json"));
    EXPECT_FALSE(UIImage::imageNamed("/etc/passwd"));
    // An image view takes its frame from its image's size. With no image, the frame is zero.
    UIImageView view(up);
    EXPECT_EQ(view.frame(), CGRectMake(0, 0, 64, 64));
    UIImageView empty(UIImagePtr {});
    EXPECT_EQ(empty.frame(), CGRectZero);
}

TEST_F(IosTest, DrawingHonoursBackgroundAlphaAndRoundedMasks)
{
    launch();
    auto red = std::make_shared<UIView>(CGRectMake(10, 10, 40, 40));
    red->setBackgroundColor(UIColor::colorWithRed(1, 0, 0, 1));
    auto half = std::make_shared<UIView>(CGRectMake(100, 10, 40, 40));
    half->setBackgroundColor(UIColor::whiteColor());
    half->setAlpha(0.5);
    auto round = std::make_shared<UIView>(CGRectMake(200, 10, 40, 40));
    round->layer().setCornerRadius(20);
    round->layer().setMasksToBounds(true);
    auto child = std::make_shared<UIView>(CGRectMake(0, 0, 40, 40));
    child->setBackgroundColor(UIColor::blackColor());
    round->addSubview(child);
    for (auto& v : { red, half, round })
        rootView()->addSubview(v);
    ViewPicture picture;
    // The red view's fill, opaque, replaces the stage colour.
    EXPECT_EQ(picture.rgb(30, 30), 0xFF0000u);
    EXPECT_EQ(picture.rgb(5, 5), 0x808080u) << "the root view lets the stage show";
    // White at alpha 0.5 over the 0x80 grey blends to about (255 + 128) / 2 = 191, which is 0xBF.
    // The tolerance of one absorbs rounding.
    EXPECT_NEAR(static_cast<int>(picture.rgb(120, 30) & 0xFF), 0xBF, 1);
    // The black child fills round, so the centre of round is black.
    EXPECT_EQ(picture.rgb(220, 30), 0x000000u);
    // Relative to round, (201, 11) is (1, 1). That is about 26.9 from the centre (20, 20), which
    // is outside the 20 radius, so the stage shows through.
    EXPECT_EQ(picture.rgb(201, 11), 0x808080u) << "the corner is masked off";
}
