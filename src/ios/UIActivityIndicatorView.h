#pragma once

#include "ios/UIView.h"

namespace ios {

enum UIActivityIndicatorViewStyle : int {
    UIActivityIndicatorViewStyleWhiteLarge = 0,
    UIActivityIndicatorViewStyleWhite = 1,
    UIActivityIndicatorViewStyleGray = 2,
};

// A spinner: twelve spokes whose brightest one turns once a second while
// it animates. Stopped, it hides when hidesWhenStopped is set (the default).
class UIActivityIndicatorView : public UIView {
public:
    // initWithActivityIndicatorStyle:
    explicit UIActivityIndicatorView(UIActivityIndicatorViewStyle style = UIActivityIndicatorViewStyleWhite);

    UIActivityIndicatorViewStyle activityIndicatorViewStyle() const { return m_style; }
    void setActivityIndicatorViewStyle(UIActivityIndicatorViewStyle style);
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_animating; }
    bool hidesWhenStopped() const { return m_hidesWhenStopped; }
    void setHidesWhenStopped(bool hides);

    // The spoke drawn brightest now, 0 to 11.
    int leadingSpoke() const;

    // Marks the spinners that animate and whose leading spoke moved since
    // they were last marked (their drawing changes with time alone).
    static void markTurnedSpinners();

protected:
    void drawRect(cairo_t* cr) override;
    CGRect contentArea() const override;

private:
    UIActivityIndicatorViewStyle m_style;
    bool m_animating = false;
    bool m_hidesWhenStopped = true;
    // The leading spoke when the spinner's drawing was last marked.
    int m_markedSpoke = 0;
};

}
