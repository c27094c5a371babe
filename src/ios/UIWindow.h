#pragma once

#include "ios/UIView.h"
#include "ios/UIViewController.h"

namespace ios {

// The application's window: it covers the screen and shows its root view
// controller's view, with presented controllers' views over it. Its frame
// is the screen's portrait bounds; it lays its content out in landscape.
class UIWindow : public UIView {
public:
    explicit UIWindow(CGRect frame);

    const UIViewControllerPtr& rootViewController() const { return m_rootViewController; }
    // Shows the controller's view in place of the old root's. The window
    // owns the root view controller from then on.
    void setRootViewController(UIViewControllerPtr controller);
    void makeKeyAndVisible();

    // Puts a presented controller's view over the window's content.
    void presentView(const UIViewPtr& view);

private:
    UIViewControllerPtr m_rootViewController;
};

}
