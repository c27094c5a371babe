/*
 * Shows one picture stretched over its bounds and ignores touches. A new picture redraws only when
 * it differs from the current one. The view reports a content area only while both the picture and
 * the bounds have positive size.
 */
#include "ios/UIImageView.h"

namespace ios {

UIImageView::UIImageView(CGRect frame)
    : UIView(frame)
{
    setUserInteractionEnabled(false);
}

UIImageView::UIImageView(UIImagePtr image)
    : UIView(image ? CGRect { { 0, 0 }, image->size() } : CGRect {})
    , m_image(std::move(image))
{
    setUserInteractionEnabled(false);
}

void UIImageView::setImage(UIImagePtr image)
{
    if (image == m_image)
        return;
    changeDrawing([&] { m_image = std::move(image); });
}

void UIImageView::drawRect(cairo_t* cr)
{
    if (m_image)
        m_image->drawInRect(cr, bounds());
}

CGRect UIImageView::contentArea() const
{
    // The picture fills the bounds exactly.
    CGRect b = bounds();
    CGSize natural = m_image ? m_image->size() : CGSize {};
    if (natural.width <= 0 || natural.height <= 0 || b.size.width <= 0 || b.size.height <= 0)
        return {};
    return b;
}

}
