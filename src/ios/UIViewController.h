#pragma once

#include "ios/UIView.h"

#include <memory>

namespace ios {

class UINavigationController;
class UINavigationItem;
class UIViewController;
using UIViewControllerPtr = std::shared_ptr<UIViewController>;

// Manages one view: made on first use (loadView, then viewDidLoad), and
// presents one other controller modally over itself at a time.
class UIViewController : public std::enable_shared_from_this<UIViewController> {
public:
    UIViewController() = default;
    virtual ~UIViewController();
    UIViewController(const UIViewController&) = delete;
    UIViewController& operator=(const UIViewController&) = delete;

    // The view, loaded on first use.
    const UIViewPtr& view();
    void setView(UIViewPtr view) { m_view = std::move(view); }
    bool isViewLoaded() const { return m_view != nullptr; }

    // presentModalViewController:animated:. The presented controller's view
    // covers the screen over this one's. A second presentation while one is
    // up is refused with a log line.
    void presentModalViewController(const UIViewControllerPtr& controller, bool animated);
    // dismissModalViewControllerAnimated: takes down the controller this one
    // presented, or, for a presented controller, itself.
    void dismissModalViewControllerAnimated(bool animated);
    const UIViewControllerPtr& modalViewController() const { return m_presented; }
    UIViewController* presentingViewController() const { return m_presenting; }

    // The container controller that holds this one (a navigation
    // controller), or null; not owning.
    UIViewController* parentViewController() const { return m_parent; }
    void setParentViewController(UIViewController* parent) { m_parent = parent; }
    // The navigation controller whose stack holds this one, or null.
    UINavigationController* navigationController() const;
    // What a navigation bar shows for this controller; made on first use.
    const std::shared_ptr<UINavigationItem>& navigationItem();

    virtual bool shouldAutorotateToInterfaceOrientation(int orientation) { (void)orientation; return true; }
    virtual void willAnimateRotationToInterfaceOrientation(int orientation, double duration) { (void)orientation; (void)duration; }

protected:
    // Makes the view: a plain view the size of the landscape screen.
    virtual void loadView();
    virtual void viewDidLoad() { }

private:
    UIViewPtr m_view;
    UIViewControllerPtr m_presented;
    UIViewController* m_presenting = nullptr;
    UIViewController* m_parent = nullptr;
    std::shared_ptr<UINavigationItem> m_navigationItem;
};

}
