/*
 * Keeps a stack of view controllers and shows the top one's view under a shared navigation bar.
 * pushViewController adds a controller and, once the container view is loaded, showTop swaps the
 * shown view and points the bar at the new top's navigation item. layoutContent places the bar and
 * the shown view. The container view calls it on each layout, and showTop and rotation call it
 * directly.
 */
#include "ios/UINavigationController.h"

#include "ios/UIApplication.h"
#include "ios/UIDevice.h"
#include "ios/UINavigationItem.h"
#include "ios/UIScreen.h"

#include <algorithm>

namespace ios {

namespace {

// The navigation controller's view: it lays out the bar and the top
// controller's view whenever its size changes.
class NavigationView : public UIView {
public:
    NavigationView(CGRect frame, UINavigationController& owner)
        : UIView(frame)
        , m_owner(owner)
    {
    }

    void layoutSubviews() override { m_owner.layoutContent(); }

private:
    UINavigationController& m_owner;
};

// Takes the smaller side of the status bar's frame, so 480 by 20 and 20 by 480 both give 20; a
// hidden status bar or no application gives 0.
double statusBarThickness()
{
    auto* app = UIApplication::sharedApplication();
    if (!app || app->isStatusBarHidden())
        return 0;
    CGRect f = app->statusBarFrame();
    return std::min(f.size.width, f.size.height);
}

}

UINavigationController::UINavigationController()
    : m_navigationBar(std::make_shared<UINavigationBar>())
{
}

UINavigationController::~UINavigationController()
{
    // Only children that still name this controller as their parent are detached.
    for (auto& controller : m_controllers) {
        if (controller->parentViewController() == this)
            controller->setParentViewController(nullptr);
    }
    // Clearing the top item also removes the bar's change handler from that item.
    if (m_navigationBar)
        m_navigationBar->setTopItem(nullptr);
}

double UINavigationController::barHeight()
{
    bool landscape = true;
    // With no application, the bar takes the landscape height: 32 on a phone, 44 otherwise.
    if (auto* app = UIApplication::sharedApplication())
        landscape = app->statusBarOrientation() == 3 || app->statusBarOrientation() == 4;
    return UIDevice::currentDevice().userInterfaceIdiom() == UIUserInterfaceIdiomPhone && landscape ? 32 : 44;
}

UIViewControllerPtr UINavigationController::topViewController() const
{
    return m_controllers.empty() ? nullptr : m_controllers.back();
}

void UINavigationController::pushViewController(const UIViewControllerPtr& controller, bool animated)
{
    (void)animated;
    // Null, this controller itself and a controller already in the stack are ignored.
    if (!controller || controller.get() == this
        || std::find(m_controllers.begin(), m_controllers.end(), controller) != m_controllers.end())
        return;
    controller->setParentViewController(this);
    m_controllers.push_back(controller);
    // Before the view loads, loadView shows the top controller instead.
    if (isViewLoaded())
        showTop();
}

void UINavigationController::setNavigationBarHidden(bool hidden, bool animated)
{
    (void)animated;
    m_navigationBarHidden = hidden;
    // Only the bar's visibility changes; layoutContent ignores the flag, so the content's frame
    // stays the same.
    m_navigationBar->setHidden(hidden);
}

void UINavigationController::loadView()
{
    CGSize size = UIScreen::mainScreen().landscapeSize();
    setView(std::make_shared<NavigationView>(CGRectMake(0, 0, size.width, size.height), *this));
    // The bar has its place before the first controller's view loads, so
    // that viewDidLoad can measure it.
    layoutContent();
    view()->addSubview(m_navigationBar);
    showTop();
}

void UINavigationController::showTop()
{
    UIViewControllerPtr top = topViewController();
    const UIViewPtr& container = view();
    // The old view stays only when it is the top controller's loaded view; if the top's view is
    // not loaded yet, the old view is removed.
    if (m_shownView && (!top || m_shownView != (top->isViewLoaded() ? top->view() : nullptr)))
        m_shownView->removeFromSuperview();
    m_shownView = nullptr;
    m_navigationBar->setTopItem(top ? top->navigationItem() : nullptr);
    if (!top)
        return;
    layoutContent();
    // Loading the view runs the controller's viewDidLoad.
    UIViewPtr shown = top->view();
    m_shownView = shown;
    // Index 0 keeps the content under the bar, which loadView added earlier.
    container->insertSubview(shown, 0);
    // Runs again so that the newly shown view gets its frame.
    layoutContent();
}

void UINavigationController::layoutContent()
{
    if (!isViewLoaded())
        return;
    CGRect b = view()->bounds();
    double top = statusBarThickness();
    // With a 480 by 320 view and a 20-point status bar, the bar sits at y 20 and the content takes
    // (0, 20, 480, 300), so the bar covers the content's top.
    m_navigationBar->setFrame(CGRectMake(0, top, b.size.width, barHeight()));
    if (m_shownView)
        m_shownView->setFrame(CGRectMake(0, top, b.size.width, std::max(0.0, b.size.height - top)));
}

bool UINavigationController::shouldAutorotateToInterfaceOrientation(int orientation)
{
    UIViewControllerPtr top = topViewController();
    return top ? top->shouldAutorotateToInterfaceOrientation(orientation) : UIViewController::shouldAutorotateToInterfaceOrientation(orientation);
}

void UINavigationController::willAnimateRotationToInterfaceOrientation(int orientation, double duration)
{
    layoutContent();
    if (UIViewControllerPtr top = topViewController())
        top->willAnimateRotationToInterfaceOrientation(orientation, duration);
}

}
