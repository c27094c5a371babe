#pragma once

#include "extension/native/Extensions/MoreGamesList.h"
#include "ios/UIAlertView.h"
#include "ios/UIViewController.h"

#include <memory>

namespace native {

// The more-games pop-up offered at start: an alert with the promotion list
// inside it, above its "Back" and "View More" buttons, and a cover over
// the list while the first page loads or when none could be loaded.
class PopUpTableViewTemplate : public ios::UIAlertView,
                               public MoreGamesList {
public:
    using ios::UIAlertView::UIAlertView;

    // initWithFrame:currentViewController: the set-up of an alert made with
    // its title, message, delegate and buttons. Call it on a shared alert.
    PopUpTableViewTemplate& initWithFrame(ios::CGRect frame, const ios::UIViewControllerPtr& currentViewController);

    std::shared_ptr<ios::UITableViewCell> cellForRowAtIndexPath(ios::UITableView& tableView, ios::NSIndexPath indexPath) override;
    void didSelectRowAtIndexPath(ios::UITableView& tableView, ios::NSIndexPath indexPath) override;
};

}
