/*
 * Checks in turn for a key window, the root controller's consent and a landscape target, then sets
 * the status bar and tells the root controller, passing the class's duration.
 */
#include "ios/InterfaceRotation.h"

#include "ios/UIApplication.h"

namespace ios {

bool InterfaceRotation::rotateTo(int orientation)
{
    auto* app = UIApplication::sharedApplication();
    if (!app || !app->keyWindow())
        return false;
    UIViewControllerPtr root = app->keyWindow()->rootViewController();
    if (!root || !root->shouldAutorotateToInterfaceOrientation(orientation))
        return false;
    // The controller has already been asked about a non-landscape orientation by this point, and
    // that orientation is still refused.
    if (orientation != 3 && orientation != 4)
        return false;
    app->setStatusBarOrientation(orientation);
    root->willAnimateRotationToInterfaceOrientation(orientation, duration);
    return true;
}

}
