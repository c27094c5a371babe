#pragma once

#include "ios/CGGeometry.h"

namespace ios {

// The main screen: bounds in portrait points (a phone 320 by 480, a tablet
// 768 by 1024) and the pixels per point.
class UIScreen {
public:
    static UIScreen& mainScreen();

    CGRect bounds() const { return m_bounds; }
    double scale() const { return m_scale; }
    void setBounds(CGRect bounds) { m_bounds = bounds; }
    void setScale(double scale) { m_scale = scale; }

    // The screen as the landscape game sees it: 480 by 320 on a phone.
    CGSize landscapeSize() const { return { m_bounds.size.height, m_bounds.size.width }; }

private:
    CGRect m_bounds = CGRectMake(0, 0, 320, 480);
    double m_scale = 2;
};

}
