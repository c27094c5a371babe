#pragma once

#include "ios/UIScrollViewDelegate.h"
#include "ios/UIView.h"

#include <memory>

namespace ios {

// A view that shows part of a larger content: its bounds origin is the
// content offset, clipped to its frame. Dragging and the mouse wheel move
// the offset within the content size and inset; each change tells the
// delegate (held weakly).
class UIScrollView : public UIView {
public:
    // How far one wheel step scrolls, in points.
    static constexpr double wheelStep = 40;

    explicit UIScrollView(CGRect frame = {});

    CGPoint contentOffset() const { return bounds().origin; }
    void setContentOffset(CGPoint offset, bool animated = false);
    CGSize contentSize() const { return m_contentSize; }
    void setContentSize(CGSize size) { m_contentSize = size; }
    UIEdgeInsets contentInset() const { return m_contentInset; }
    void setContentInset(UIEdgeInsets inset) { m_contentInset = inset; }
    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }

    std::shared_ptr<UIScrollViewDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(std::weak_ptr<UIScrollViewDelegate> delegate) { m_delegate = std::move(delegate); }

    // Whether the content is larger than the view on some axis.
    bool canScroll() const;
    // The offset moved by the amount, kept within the content's range.
    void scrollBy(double dx, double dy);

    void touchesBegan(CGPoint point) override;
    void touchesMoved(CGPoint point) override;
    void touchesEnded(CGPoint point) override;
    bool scrollWheel(CGPoint point, double dx, double dy) override;

protected:
    // The offset kept within the content's range.
    CGPoint clamped(CGPoint offset) const;

private:
    CGSize m_contentSize;
    UIEdgeInsets m_contentInset;
    bool m_scrollEnabled = true;
    std::weak_ptr<UIScrollViewDelegate> m_delegate;
    // The last touch point in the window, which does not move with the
    // content.
    CGPoint m_lastTouch;
    bool m_dragging = false;
};

}
