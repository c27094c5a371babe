#pragma once

namespace ios {

class UIAlertView;

// Told what became of an alert.
class UIAlertViewDelegate {
public:
    virtual ~UIAlertViewDelegate() = default;
    // alertView:clickedButtonAtIndex: (a button was pressed).
    virtual void clickedButtonAtIndex(UIAlertView& alertView, int buttonIndex) { (void)alertView; (void)buttonIndex; }
    // alertView:didDismissWithButtonIndex: (the alert has gone).
    virtual void didDismissWithButtonIndex(UIAlertView& alertView, int buttonIndex) { (void)alertView; (void)buttonIndex; }
};

}
