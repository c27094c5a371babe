/*
 * Setters that change the picture skip equal values and make the change inside the owning view's
 * changeDrawing, so the view learns of it; the rasterising setters set their fields directly.
 */
#include "ios/CALayer.h"

#include "ios/UIView.h"

namespace ios {

void CALayer::setCornerRadius(double radius)
{
    if (radius == m_cornerRadius)
        return;
    m_view.changeDrawing([&] { m_cornerRadius = radius; });
}

void CALayer::setMasksToBounds(bool masks)
{
    if (masks == m_masksToBounds)
        return;
    m_view.changeDrawing([&] { m_masksToBounds = masks; });
}

}
