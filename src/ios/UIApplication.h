#pragma once

#include "ios/UIAlertView.h"
#include "ios/UIDevice.h"
#include "ios/UIViewController.h"
#include "ios/UIWindow.h"

#include <cairo.h>

#include <deque>
#include <memory>

namespace ios {

// The running application: the key window with its root view controller,
// the status bar and the queue of alerts. It also routes the pointer to
// the views (before the stage sees it), tells whether keys may reach the
// stage and draws the views over the stage.
//
// launch makes it, with the device and the main screen, and makes the
// calling thread the main thread; terminate ends it. Main thread only,
// except where a method says otherwise.
class UIApplication {
public:
    // The running application, or null outside launch and terminate.
    static UIApplication* sharedApplication();

    // Starts the application on a phone or a tablet: device idiom, screen
    // (phone 320 by 480 points at scale 2, tablet 768 by 1024 at scale 1),
    // the platform settings (system version) from platform.json in the
    // config folder or assets, a key window whose root view controller has
    // a clear view for the stage to show through, and the leaderboard
    // service (GameKitService) from its settings.
    static UIApplication& launch(UIUserInterfaceIdiom idiom);
    // Ends the application: takes the alerts and views down, makes waiting
    // callers of the main thread return, stops the leaderboard service,
    // joins the workers and forgets the notification observers.
    static void terminate();

    const std::shared_ptr<UIWindow>& keyWindow() const { return m_keyWindow; }

    // The controller whose view hosts the stage: the window's first root.
    const UIViewControllerPtr& gameViewController() const { return m_gameViewController; }

    bool isStatusBarHidden() const { return m_statusBarHidden; }
    void setStatusBarHidden(bool hidden, bool animated = false);
    // Zero while hidden; a 20 point bar across the top of the landscape
    // screen otherwise.
    CGRect statusBarFrame() const;
    // 3 or 4: the two landscape orientations.
    int statusBarOrientation() const { return m_statusBarOrientation; }
    void setStatusBarOrientation(int orientation);

    // The alerts: the one up first, then those waiting.
    void showAlert(const std::shared_ptr<UIAlertView>& alert);
    void removeAlert(UIAlertView& alert);
    std::shared_ptr<UIAlertView> visibleAlert() const;
    size_t alertCount() const { return m_alerts.size(); }

    // Keys reach the stage only while the game's controller is the window's
    // root, presents nothing and no alert is up.
    bool keysReachStage() const;

    // Pointer input in landscape screen points. A press on a view other
    // than the game's root view (the stage's) is taken: true, and its
    // moves and release go to that view. While an alert is up every press
    // is taken.
    bool pointerDown(CGPoint point);
    void pointerMoved(CGPoint point);
    void pointerUp(CGPoint point);
    // The wheel over a point: the scroll view under it scrolls. True unless
    // the point lies on the stage.
    bool wheel(CGPoint point, double dx, double dy);

    // Whether the stage shows: false while another controller than the
    // game's is the window's root.
    bool showsStage() const;
    // Whether a view of the window (a presented controller's, say) covers
    // the whole screen with an opaque background, so that nothing under it
    // shows.
    bool coversScreen() const;
    // Lays out what drawViews draws: the window's views and the alert that
    // is up.
    void layoutViews();
    // Draws the window's views, the status bar and the alert that is up, in
    // landscape points, laid out first.
    void drawViews(cairo_t* cr);
    // Whether a root view (one without a superview) is drawn: the key
    // window or the alert that is up.
    bool isOnScreen(const UIView& root) const;

    // A view leaves the screen: a touch it (or a subview) was following
    // ends without a release.
    void viewWillLeaveScreen(UIView& view);
    // Whether a press taken by the views is down.
    bool isPressTaken() const { return m_pressTaken; }
    // The view the touch in progress goes to, or null.
    UIView* touchedView() const { return m_touchView.lock().get(); }

private:
    UIApplication() = default;

    // The view under a screen point: in the alert that is up, else in the
    // window.
    UIView* hitTest(CGPoint point);
    // Whether a point whose topmost view is hit belongs to the stage: it
    // lies on no view, on the window or on the game's own view.
    bool onStage(const UIView* hit) const;
    void cancelTouch();

    std::shared_ptr<UIWindow> m_keyWindow;
    UIViewControllerPtr m_gameViewController;
    bool m_statusBarHidden = true;
    int m_statusBarOrientation = 3;
    std::deque<std::shared_ptr<UIAlertView>> m_alerts;
    // The touch in progress: the view it goes to, where it started, and
    // whether a press is down at all (a press on nothing is still taken).
    std::weak_ptr<UIView> m_touchView;
    CGPoint m_touchStart;
    bool m_pressTaken = false;
};

}
