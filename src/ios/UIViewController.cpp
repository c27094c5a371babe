/*
 * Gives each controller its view on first request and keeps a chain of modal presentations. A
 * presenter owns the controller it presents through a shared pointer. The presented controller
 * keeps only a raw back pointer, which the presenter's destructor clears. Presenting puts the new
 * view in the presenter's window, or else in the application's key window. Dismissing from either
 * end takes down the presented controller and everything it presented in turn.
 */
#include "ios/UIViewController.h"

#include "ios/NSLog.h"
#include "ios/UIApplication.h"
#include "ios/UINavigationController.h"
#include "ios/UINavigationItem.h"
#include "ios/UIScreen.h"
#include "ios/UIWindow.h"

namespace ios {

UIViewController::~UIViewController()
{
    if (m_presented)
        m_presented->m_presenting = nullptr;
}

const UIViewPtr& UIViewController::view()
{
    // An overridden loadView may leave m_view null, so a plain view stands in; viewDidLoad runs
    // once, and only after some view exists.
    if (!m_view) {
        loadView();
        if (!m_view)
            m_view = std::make_shared<UIView>();
        viewDidLoad();
    }
    return m_view;
}

void UIViewController::loadView()
{
    CGSize size = UIScreen::mainScreen().landscapeSize();
    m_view = std::make_shared<UIView>(CGRectMake(0, 0, size.width, size.height));
}

void UIViewController::presentModalViewController(const UIViewControllerPtr& controller, bool animated)
{
    (void)animated;
    // A null or self presentation is ignored without a log line.
    if (!controller || controller.get() == this)
        return;
    if (m_presented) {
        NSLog("presentModalViewController: a controller is already presented; the new one is not shown");
        return;
    }
    // Presentation is one at a time on both sides: a presenter can hold one modal controller, and
    // a controller can have one presenter.
    if (controller->m_presenting) {
        NSLog("presentModalViewController: that controller is already presented");
        return;
    }
    m_presented = controller;
    controller->m_presenting = this;
    // Calling view() here loads the presenter's view if it is not loaded yet. With no window at
    // all, the pairing is still recorded but nothing is shown.
    UIWindow* window = view()->window();
    if (!window) {
        if (auto* app = UIApplication::sharedApplication())
            window = app->keyWindow().get();
    }
    if (window)
        window->presentView(controller->view());
}

void UIViewController::dismissModalViewControllerAnimated(bool animated)
{
    (void)animated;
    // When this controller was presented and presents nothing itself, the call goes to its
    // presenter, which then takes this one down.
    if (!m_presented) {
        if (m_presenting)
            m_presenting->dismissModalViewControllerAnimated(animated);
        return;
    }
    // The presented controller may hold the last reference to itself.
    UIViewControllerPtr presented = std::move(m_presented);
    m_presented = nullptr;
    presented->m_presenting = nullptr;
    // Whatever it presented in turn goes with it.
    if (presented->m_presented)
        presented->dismissModalViewControllerAnimated(animated);
    // Only a loaded view is removed, because calling view() otherwise would build a view just to
    // discard it.
    if (presented->isViewLoaded())
        presented->view()->removeFromSuperview();
}

UINavigationController* UIViewController::navigationController() const
{
    return dynamic_cast<UINavigationController*>(m_parent);
}

const std::shared_ptr<UINavigationItem>& UIViewController::navigationItem()
{
    if (!m_navigationItem)
        m_navigationItem = std::make_shared<UINavigationItem>();
    return m_navigationItem;
}

}
