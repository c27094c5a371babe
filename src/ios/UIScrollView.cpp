/*
 * Scrolls by moving the bounds origin, which is the content offset, within a range set by the
 * content size and inset. Drags and wheel steps go through scrollBy, which clamps the offset
 * before setContentOffset moves the origin, asks for layout and tells the delegate.
 */
#include "ios/UIScrollView.h"

#include <algorithm>

namespace ios {

UIScrollView::UIScrollView(CGRect frame)
    : UIView(frame)
{
    setClipsToBounds(true);
}

CGPoint UIScrollView::clamped(CGPoint offset) const
{
    CGSize size = bounds().size;
    double minX = -m_contentInset.left;
    // Example: a 480-high view with 1000-high content and a top inset of 10 lets y run from -10 to
    // 520; content shorter than the view pins y at -10.
    double maxX = std::max(minX, m_contentSize.width + m_contentInset.right - size.width);
    double minY = -m_contentInset.top;
    double maxY = std::max(minY, m_contentSize.height + m_contentInset.bottom - size.height);
    return { std::clamp(offset.x, minX, maxX), std::clamp(offset.y, minY, maxY) };
}

void UIScrollView::setContentOffset(CGPoint offset, bool animated)
{
    (void)animated;
    CGPoint old = contentOffset();
    if (old.x == offset.x && old.y == offset.y)
        return;
    setBoundsOrigin(offset);
    // Content that depends on what is in sight (a table's cells) follows.
    setNeedsLayout();
    // Keeps this view alive while the delegate runs.
    UIViewPtr protector = shared_from_this();
    if (auto d = m_delegate.lock())
        d->scrollViewDidScroll(*this);
}

bool UIScrollView::canScroll() const
{
    CGSize size = bounds().size;
    return m_contentSize.width + m_contentInset.left + m_contentInset.right > size.width
        || m_contentSize.height + m_contentInset.top + m_contentInset.bottom > size.height;
}

void UIScrollView::scrollBy(double dx, double dy)
{
    CGPoint o = contentOffset();
    setContentOffset(clamped({ o.x + dx, o.y + dy }));
}

void UIScrollView::touchesBegan(CGPoint point)
{
    m_lastTouch = convertToRoot(point);
    m_dragging = true;
}

void UIScrollView::touchesMoved(CGPoint point)
{
    if (!m_dragging || !m_scrollEnabled)
        return;
    CGPoint now = convertToRoot(point);
    double dx = now.x - m_lastTouch.x, dy = now.y - m_lastTouch.y;
    m_lastTouch = now;
    // Root coordinates stay put while the offset moves. The content follows the finger, so a drag
    // 10 points down lowers the offset by 10.
    scrollBy(-dx, -dy);
}

void UIScrollView::touchesEnded(CGPoint point)
{
    touchesMoved(point);
    m_dragging = false;
}

bool UIScrollView::scrollWheel(CGPoint point, double dx, double dy)
{
    (void)point;
    if (!m_scrollEnabled)
        return false;
    // A wheel turned away from the user shows what lies above.
    scrollBy(-dx * wheelStep, -dy * wheelStep);
    return true;
}

}
