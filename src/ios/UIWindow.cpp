#include "ios/UIWindow.h"

#include "ios/UIApplication.h"

namespace ios {

namespace {

// A view shown at the window's root lies across the landscape screen and
// reports a portrait frame.
void placeAtRoot(UIView& view, const UIWindow& window)
{
    view.setReportsPortraitFrame(true);
    view.setLayoutFrame({ { 0, 0 }, window.bounds().size });
}

}

UIWindow::UIWindow(CGRect frame)
{
    setReportsPortraitFrame(true);
    setFrame(frame);
}

void UIWindow::setRootViewController(UIViewControllerPtr controller)
{
    if (controller == m_rootViewController)
        return;
    UIViewControllerPtr old = std::move(m_rootViewController);
    m_rootViewController = std::move(controller);
    if (old && old->isViewLoaded() && old->view()->superview() == this)
        old->view()->removeFromSuperview();
    if (m_rootViewController) {
        const UIViewPtr& view = m_rootViewController->view();
        placeAtRoot(*view, *this);
        // The root view lies under presented views.
        insertSubview(view, 0);
    }
}

void UIWindow::makeKeyAndVisible()
{
    setHidden(false);
}

void UIWindow::presentView(const UIViewPtr& view)
{
    if (!view)
        return;
    placeAtRoot(*view, *this);
    addSubview(view);
}

}
