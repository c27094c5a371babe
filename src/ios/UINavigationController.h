#pragma once

#include "ios/UINavigationBar.h"
#include "ios/UIViewController.h"

#include <memory>
#include <vector>

namespace ios {

// A stack of view controllers shown one at a time under a navigation bar.
// The top controller's view fills the navigation controller's view below
// the status bar; the bar lies over its top edge, 32 points high on a phone
// in landscape and 44 otherwise. A controller's view is loaded (and its
// viewDidLoad runs) when the navigation controller first shows it.
class UINavigationController : public UIViewController {
public:
    UINavigationController();
    ~UINavigationController() override;

    // pushViewController:animated:
    void pushViewController(const UIViewControllerPtr& controller, bool animated);
    const std::vector<UIViewControllerPtr>& viewControllers() const { return m_controllers; }
    UIViewControllerPtr topViewController() const;

    const std::shared_ptr<UINavigationBar>& navigationBar() const { return m_navigationBar; }
    bool isNavigationBarHidden() const { return m_navigationBarHidden; }
    // setNavigationBarHidden:animated:
    void setNavigationBarHidden(bool hidden, bool animated);

    // The bar's height for the device and the status bar's orientation.
    static double barHeight();

    // Rotation is the top controller's to allow and to follow.
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;
    void willAnimateRotationToInterfaceOrientation(int orientation, double duration) override;

    // Places the bar and the top controller's view in the view.
    void layoutContent();

protected:
    void loadView() override;

private:
    void showTop();

    std::vector<UIViewControllerPtr> m_controllers;
    std::shared_ptr<UINavigationBar> m_navigationBar;
    bool m_navigationBarHidden = false;
    UIViewPtr m_shownView;
};

}
