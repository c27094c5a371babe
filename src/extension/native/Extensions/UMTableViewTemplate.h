#pragma once

#include "extension/native/Extensions/MoreGamesList.h"
#include "ios/UIViewController.h"

#include <memory>

namespace native {

// The full-screen more-games list: a navigation bar titled "Popular
// Games" with a "Back" button, the promotion list below it and a cover
// over the list while the first page loads or when none could be loaded.
// It takes the place of the game's root view controller in the key window
// until Back puts that back.
class UMTableViewTemplate : public ios::UIViewController,
                            public MoreGamesList {
public:
    // initwithOldRootViewController: the list that will give the window
    // back to that controller.
    static std::shared_ptr<UMTableViewTemplate> initwithOldRootViewController(const ios::UIViewControllerPtr& controller);

    void didReceiveMemoryWarning() { }
    void viewDidUnload() { }
    // The Back button's action.
    void backToPreviousView();
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;
    void willAnimateRotationToInterfaceOrientation(int orientation, double duration) override;

    std::shared_ptr<ios::UITableViewCell> cellForRowAtIndexPath(ios::UITableView& tableView, ios::NSIndexPath indexPath) override;
    void didSelectRowAtIndexPath(ios::UITableView& tableView, ios::NSIndexPath indexPath) override;

    // For tests and pictures.
    ios::UIViewControllerPtr rootViewController() const { return _mrootViewController.lock(); }

protected:
    void viewDidLoad() override;

private:
    UMTableViewTemplate() = default;
    // The list's frame for a status bar orientation.
    ios::CGRect listFrame(int orientation) const;

    // Not owned: the game's root view controller lives as long as the
    // application.
    std::weak_ptr<ios::UIViewController> _mrootViewController;
};

}
