/*
 * Runs the single application. launch sets up the device, the screen, the settings and a window
 * whose root controller is the game's, and terminate takes these down and stops the services in
 * order. Pointer and wheel input goes first to a visible alert, otherwise to the window, and a
 * press that lands on the window itself or on the game view is left to the stage by returning
 * false. Alerts wait in m_alerts, with the front one shown. drawViews lays out and draws the
 * window, then the status bar, then a dim over the screen and the front alert, and ScreenChanges
 * is marked whenever what covers the whole screen changes.
 */
#include "ios/UIApplication.h"

#include "ios/Analytics.h"
#include "ios/AppFolders.h"
#include "ios/MainThread.h"
#include "ios/NSNotificationCenter.h"
#include "ios/ScreenChanges.h"
#include "ios/SettingsFile.h"
#include "ios/UIImage.h"
#include "ios/UIScreen.h"
#include "ios/UIScrollView.h"
#include "ios/Workers.h"
#include "ios/gamekit/GameKitService.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace ios {

namespace {

std::unique_ptr<UIApplication>& current()
{
    // Owns the application. sharedApplication gives null before launch and after terminate.
    static std::unique_ptr<UIApplication> app;
    return app;
}

// How far a touch on a view inside a scroll view moves before the scroll
// view takes it over as a drag.
constexpr double dragSlop = 10;

// A screen point in the coordinates of a view in the window or in an
// alert.
CGPoint toView(const UIView& view, CGPoint screen)
{
    // An alert's root frame is centred on the screen, so the root's origin is subtracted before
    // convertFromRoot.
    CGRect root = view.rootView()->layoutFrame();
    return view.convertFromRoot({ screen.x - root.origin.x, screen.y - root.origin.y });
}

// Reads the platform settings: the user's, else the shipped ones. A broken
// file keeps the defaults and a broken value the default it spoils, each
// said in one line naming the file.
void readPlatformSettings()
{
    std::filesystem::path shipped = AppFolders::assets() / "platform.json";
    auto settings = SettingsFile::readUserOrShipped("platform.json");
    // The fault here is of the shipped file, or of the user's file when nothing is shipped, and
    // only the first case is reported.
    if (!settings) {
        // Without a shipped file the device's own defaults are the defaults.
        if (AppFolders::isTaken(shipped))
            SettingsFile::report(shipped, settings.error(), "the platform's defaults stay");
        return;
    }
    const std::filesystem::path& file = settings.value().file;
    const nlohmann::json& json = settings.value().json;
    // Each key is checked on its own. An absent key is silent, and a wrong one is reported and
    // keeps its default while the other keys still apply.
    if (auto it = json.find("systemVersion"); it != json.end()) {
        if (it->is_string())
            UIDevice::currentDevice().setSystemVersion(it->get<std::string>());
        else
            SettingsFile::report(file, SettingsFile::fault(file, "$.systemVersion", "should be a text such as \"6.0\", not " + SettingsFile::shown(*it)),
                                 "the default stays");
    }
    if (auto it = json.find("network"); it != json.end()) {
        // Only the texts "on" and "off" are accepted; true or "On" counts as a fault.
        if (it->is_string() && (*it == "on" || *it == "off"))
            UIDevice::currentDevice().setNetworkAvailable(*it == "on");
        else
            SettingsFile::report(file, SettingsFile::fault(file, "$.network", "should be \"on\" or \"off\", not " + SettingsFile::shown(*it)),
                                 "the device keeps its network");
    }
}

}

UIApplication* UIApplication::sharedApplication()
{
    return current().get();
}

UIApplication& UIApplication::launch(UIUserInterfaceIdiom idiom)
{
    // Launching again ends the running application first, so only one exists at a time.
    if (current())
        terminate();
    MainThread::adoptCurrentThread();
    UIDevice& device = UIDevice::currentDevice();
    // The device is reset so that nothing from an earlier run remains before the settings apply.
    device = UIDevice();
    device.setUserInterfaceIdiom(idiom);
    UIScreen& screen = UIScreen::mainScreen();
    // A pad gets a 768 by 1024 screen at scale 1; anything else gets 320 by 480 at scale 2.
    if (idiom == UIUserInterfaceIdiomPad) {
        screen.setBounds(CGRectMake(0, 0, 768, 1024));
        screen.setScale(1);
    } else {
        screen.setBounds(CGRectMake(0, 0, 320, 480));
        screen.setScale(2);
    }
    // Runs while sharedApplication is still null, since the application object is made below.
    readPlatformSettings();
    GameKitService::startFromSettings();
    UIImage::clearCache();

    current().reset(new UIApplication());
    UIApplication& app = *current();
    app.m_keyWindow = std::make_shared<UIWindow>(screen.bounds());
    app.m_gameViewController = std::make_shared<UIViewController>();
    app.m_gameViewController->view()->setBackgroundColor(UIColor::clearColor());
    app.m_keyWindow->setRootViewController(app.m_gameViewController);
    app.m_keyWindow->makeKeyAndVisible();
    // The whole screen is new, so all of it is marked.
    ScreenChanges::markEverything();
    return app;
}

void UIApplication::terminate()
{
    if (current()) {
        UIApplication& app = *current();
        // The touch is cancelled first, so the touched view hears touchesCancelled while the
        // window still holds it.
        app.cancelTouch();
        app.m_alerts.clear();
        app.m_keyWindow.reset();
        app.m_gameViewController.reset();
    }
    MainThread::shutdown();
    // Scores still queued are written; their alerts no longer wait.
    GameKitService::stop();
    Workers::joinAll();
    NSNotificationCenter::defaultCenter().removeAllObservers();
    Analytics::reset();
    // The next run says again what is wrong with a file.
    SettingsFile::forgetReports();
    // The application goes only after the services have stopped, and the screen is marked because
    // its views are gone.
    current().reset();
    ScreenChanges::markEverything();
}

void UIApplication::setStatusBarHidden(bool hidden, bool animated)
{
    (void)animated;
    if (hidden == m_statusBarHidden)
        return;
    m_statusBarHidden = hidden;
    // Only the status bar's band is marked: the top 20 points across the landscape width.
    ScreenChanges::mark(CGRectMake(0, 0, UIScreen::mainScreen().landscapeSize().width, 20));
}

CGRect UIApplication::statusBarFrame() const
{
    if (m_statusBarHidden)
        return CGRectZero;
    return CGRectMake(0, 0, UIScreen::mainScreen().landscapeSize().width, 20);
}

void UIApplication::setStatusBarOrientation(int orientation)
{
    // Only 3 and 4 are accepted; any other value leaves the current orientation.
    if (orientation == 3 || orientation == 4)
        m_statusBarOrientation = orientation;
}

void UIApplication::showAlert(const std::shared_ptr<UIAlertView>& alert)
{
    if (!alert)
        return;
    // An alert that is already queued is not added a second time.
    for (auto& queued : m_alerts) {
        if (queued == alert)
            return;
    }
    // The alert that comes up takes the pointer from whatever had it, and
    // dims the whole screen.
    if (m_alerts.empty()) {
        cancelTouch();
        ScreenChanges::markEverything();
    }
    m_alerts.push_back(alert);
}

void UIApplication::removeAlert(UIAlertView& alert)
{
    for (auto it = m_alerts.begin(); it != m_alerts.end(); ++it) {
        if (it->get() == &alert) {
            // keep holds the alert alive through erase while this call runs.
            auto keep = *it;
            // Any touch on the alert or its buttons is cancelled before the alert leaves.
            viewWillLeaveScreen(alert);
            // The dimming goes with the alert that is up, or the next
            // alert comes up in its place.
            if (it == m_alerts.begin())
                ScreenChanges::markEverything();
            m_alerts.erase(it);
            return;
        }
    }
}

std::shared_ptr<UIAlertView> UIApplication::visibleAlert() const
{
    return m_alerts.empty() ? nullptr : m_alerts.front();
}

bool UIApplication::keysReachStage() const
{
    // Keys reach the stage only when no alert is queued, the game's controller is at the root, and
    // no modal controller is over it.
    if (!m_alerts.empty() || !m_keyWindow || !m_gameViewController)
        return false;
    return m_keyWindow->rootViewController() == m_gameViewController && !m_gameViewController->modalViewController();
}

bool UIApplication::showsStage() const
{
    // With no window, as before launch or after terminate, the stage counts as shown.
    return !m_keyWindow || m_keyWindow->rootViewController() == m_gameViewController;
}

UIView* UIApplication::hitTest(CGPoint point)
{
    if (auto alert = visibleAlert()) {
        // The alert is laid out first, so hit testing uses its current frame and buttons even
        // before it has been drawn.
        alert->layoutForScreen(UIScreen::mainScreen().landscapeSize());
        CGRect f = alert->layoutFrame();
        // While an alert is up, every point is tested against the alert alone, and the window is
        // never asked.
        return alert->hitTest({ point.x - f.origin.x, point.y - f.origin.y });
    }
    return m_keyWindow ? m_keyWindow->hitTest(point) : nullptr;
}

bool UIApplication::onStage(const UIView* hit) const
{
    // A miss (null), the window itself and the loaded game view all count as the stage.
    return !hit || hit == m_keyWindow.get()
        || (m_gameViewController && m_gameViewController->isViewLoaded() && hit == m_gameViewController->view().get());
}

bool UIApplication::pointerDown(CGPoint point)
{
    // Any touch still held is cancelled first, so only one press is tracked at a time.
    cancelTouch();
    UIView* hit = hitTest(point);
    bool stage = onStage(hit);
    // A press on the stage with no alert up is left to the stage. While an alert is up, even a
    // press that hits nothing is taken and goes nowhere.
    if (stage && m_alerts.empty())
        return false;
    m_pressTaken = true;
    m_touchStart = point;
    if (hit && !stage) {
        // Kept as a weak reference, so the view may go away during the touch.
        m_touchView = hit->shared_from_this();
        hit->touchesBegan(toView(*hit, point));
    }
    return true;
}

void UIApplication::pointerMoved(CGPoint point)
{
    UIViewPtr view = m_touchView.lock();
    if (!view)
        return;
    // A drag on something inside a scroll view becomes the scroll view's.
    if (!dynamic_cast<UIScrollView*>(view.get())
        && std::hypot(point.x - m_touchStart.x, point.y - m_touchStart.y) > dragSlop) {
        // A move of more than 10 points from the start, such as 6 right and 9 down (about 10.8),
        // hands the touch to the nearest enclosing scroll view that can scroll. The scroll view
        // gets the start point and then the current point, so it sees the whole drag.
        for (UIView* up = view->superview(); up; up = up->superview()) {
            auto* scroll = dynamic_cast<UIScrollView*>(up);
            if (scroll && scroll->isScrollEnabled() && scroll->canScroll()) {
                // Held strongly so the scroll view lives through the handover.
                UIViewPtr scrollPtr = scroll->shared_from_this();
                view->touchesCancelled();
                m_touchView = scrollPtr;
                scroll->touchesBegan(toView(*scroll, m_touchStart));
                scroll->touchesMoved(toView(*scroll, point));
                return;
            }
        }
    }
    // Otherwise the touched view keeps the move.
    view->touchesMoved(toView(*view, point));
}

void UIApplication::pointerUp(CGPoint point)
{
    UIViewPtr view = m_touchView.lock();
    // Cleared before the view hears touchesEnded.
    m_touchView.reset();
    m_pressTaken = false;
    if (view)
        view->touchesEnded(toView(*view, point));
}

bool UIApplication::wheel(CGPoint point, double dx, double dy)
{
    UIView* hit = hitTest(point);
    // Follows the same rule as pointerDown: the stage takes the wheel only when no alert is up.
    if (onStage(hit) && m_alerts.empty())
        return false;
    // Walks from the hit view up through its superviews, and the first whose scrollWheel returns
    // true takes the wheel. keep holds each view alive while it handles the event.
    for (UIView* v = hit; v; v = v->superview()) {
        UIViewPtr keep = v->shared_from_this();
        if (v->scrollWheel(toView(*v, point), dx, dy))
            break;
    }
    return true;
}

void UIApplication::viewWillLeaveScreen(UIView& view)
{
    UIViewPtr touched = m_touchView.lock();
    // Only a touch on the leaving view, or on a view inside it, is cancelled.
    if (touched && touched->isDescendantOfView(&view)) {
        m_touchView.reset();
        touched->touchesCancelled();
    }
}

void UIApplication::cancelTouch()
{
    UIViewPtr touched = m_touchView.lock();
    // Cleared before the view hears touchesCancelled.
    m_touchView.reset();
    m_pressTaken = false;
    if (touched)
        touched->touchesCancelled();
}

bool UIApplication::coversScreen() const
{
    // A hidden or translucent window covers nothing. Otherwise the window itself, or any one of
    // its direct subviews, must be opaque, have square corners and hold the whole landscape
    // screen.
    if (!m_keyWindow || m_keyWindow->isHidden() || m_keyWindow->alpha() < 1)
        return false;
    CGRect screen { { 0, 0 }, UIScreen::mainScreen().landscapeSize() };
    auto covers = [&](const UIView& view) {
        // A rounded background leaves the corners; a frame is in the
        // window's coordinates, which are the screen's.
        UIColor background = view.backgroundColor();
        return !view.isHidden() && view.alpha() >= 1 && background.alpha >= 1 && view.layer().cornerRadius() <= 0
            && view.layoutFrame().intersected(screen) == screen;
    };
    if (covers(*m_keyWindow))
        return true;
    for (const auto& view : m_keyWindow->subviews()) {
        if (covers(*view))
            return true;
    }
    return false;
}

void UIApplication::layoutViews()
{
    if (m_keyWindow) {
        // The window is held by a local pointer, so it lives through layout even if m_keyWindow
        // changes meanwhile.
        std::shared_ptr<UIWindow> window = m_keyWindow;
        window->layoutIfNeeded();
    }
    if (auto alert = visibleAlert()) {
        // The front alert is laid out again at each frame for the current screen size.
        alert->layoutForScreen(UIScreen::mainScreen().landscapeSize());
        alert->layoutIfNeeded();
    }
}

bool UIApplication::isOnScreen(const UIView& root) const
{
    // Only the window and the front alert are on screen; alerts waiting in the queue are not.
    return &root == m_keyWindow.get() || (!m_alerts.empty() && &root == m_alerts.front().get());
}

void UIApplication::drawViews(cairo_t* cr)
{
    layoutViews();
    CGSize screen = UIScreen::mainScreen().landscapeSize();
    if (m_keyWindow) {
        std::shared_ptr<UIWindow> window = m_keyWindow;
        window->drawHierarchy(cr);
    }
    // The status bar is drawn over the window.
    if (!m_statusBarHidden) {
        cairo_rectangle(cr, 0, 0, screen.width, 20);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_fill(cr);
    }
    if (auto alert = visibleAlert()) {
        // A 45% black dim goes over everything, then the front alert is drawn on top. Queued
        // alerts are not drawn.
        cairo_rectangle(cr, 0, 0, screen.width, screen.height);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
        cairo_fill(cr);
        alert->drawHierarchy(cr);
    }
}

}
