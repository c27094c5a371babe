/*
 * Draws a twelve-spoke spinner with cairo and keeps the animating spinners in a list of weak
 * pointers. startAnimating adds the view to that list, and stopAnimating removes it along with any
 * entries whose views have gone. markTurnedSpinners walks the list and asks a view to redraw only
 * when its leading spoke, worked out from the clock, has moved since it was last marked. Because
 * drawRect and markTurnedSpinners both take the spoke from leadingSpoke, they agree on it without
 * a timer.
 */
#include "ios/UIActivityIndicatorView.h"

#include "runtime/player/Clock.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace ios {

namespace {

// The spinners that animate, for markTurnedSpinners.
std::vector<std::weak_ptr<UIActivityIndicatorView>>& spinning()
{
    // Built on first use and shared by every spinner.
    static std::vector<std::weak_ptr<UIActivityIndicatorView>> list;
    return list;
}

}

// WhiteLarge starts at 37 by 37 points and the other styles at 20 by 20. The view starts hidden
// and takes no touches.
UIActivityIndicatorView::UIActivityIndicatorView(UIActivityIndicatorViewStyle style)
    : UIView(style == UIActivityIndicatorViewStyleWhiteLarge ? CGRectMake(0, 0, 37, 37) : CGRectMake(0, 0, 20, 20))
    , m_style(style)
{
    setHidden(true);
    setUserInteractionEnabled(false);
}

void UIActivityIndicatorView::setActivityIndicatorViewStyle(UIActivityIndicatorViewStyle style)
{
    if (style == m_style)
        return;
    changeDrawing([&] { m_style = style; });
}

void UIActivityIndicatorView::startAnimating()
{
    if (!m_animating) {
        changeDrawing([&] {
            m_animating = true;
            // The marked spoke starts at the current one, so markTurnedSpinners marks the view
            // again only after the spoke moves.
            m_markedSpoke = leadingSpoke();
        });
        // weak_from_this is empty for a view that no shared_ptr owns. Such a view still draws as
        // animating but never joins the list, so it is never marked as it turns.
        if (auto self = weak_from_this().lock())
            spinning().push_back(std::static_pointer_cast<UIActivityIndicatorView>(self));
    }
    setHidden(false);
}

void UIActivityIndicatorView::stopAnimating()
{
    if (m_animating) {
        changeDrawing([&] { m_animating = false; });
        // Also drops any entries whose views have gone.
        std::erase_if(spinning(), [this](const auto& weak) {
            auto spinner = weak.lock();
            return !spinner || spinner.get() == this;
        });
    }
    if (m_hidesWhenStopped)
        setHidden(true);
}

void UIActivityIndicatorView::markTurnedSpinners()
{
    // A snapshot: the list holds no strong references, and drops those
    // that have gone.
    std::erase_if(spinning(), [](const auto& weak) { return weak.expired(); });
    // Walks a copy, so a change to the list made while a view is marked does not disturb the loop.
    for (const auto& weak : std::vector(spinning())) {
        auto spinner = weak.lock();
        if (!spinner || !spinner->m_animating)
            continue;
        int spoke = spinner->leadingSpoke();
        if (spoke != spinner->m_markedSpoke) {
            spinner->m_markedSpoke = spoke;
            spinner->setNeedsDisplay();
        }
    }
}

void UIActivityIndicatorView::setHidesWhenStopped(bool hides)
{
    m_hidesWhenStopped = hides;
    // Setting the flag hides a stopped spinner at once; clearing it does not show the spinner
    // again.
    if (hides && !m_animating)
        setHidden(true);
}

int UIActivityIndicatorView::leadingSpoke() const
{
    if (!m_animating)
        return 0;
    double ms = runtime::Clock::instance().nowMs();
    // The spoke advances twelve times a second, once every 1000/12 ≈ 83.3 ms. At 1000 ms,
    // floor(12) mod 12 gives spoke 0; at 1100 ms, floor(13.2) = 13 gives spoke 1.
    return static_cast<int>(std::fmod(std::floor(ms / (1000.0 / 12)), 12.0));
}

void UIActivityIndicatorView::drawRect(cairo_t* cr)
{
    CGRect b = bounds();
    double size = std::min(b.size.width, b.size.height);
    if (size <= 0)
        return;
    double cx = b.origin.x + b.size.width / 2, cy = b.origin.y + b.size.height / 2;
    double shade = m_style == UIActivityIndicatorViewStyleGray ? 0.35 : 1.0;
    int lead = leadingSpoke();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, size / 10);
    for (int i = 0; i < 12; ++i) {
        // The leading spoke is solid, the ones behind it fade.
        int behind = (lead - i + 12) % 12;
        // behind counts steps back from the leading spoke, and the +12 keeps the remainder
        // non-negative. With lead 3, spoke 1 is 2 behind, so its alpha is 1 − 2/13 ≈ 0.85. A
        // stopped spinner draws every spoke at 0.6.
        double alpha = m_animating ? 1.0 - behind / 13.0 : 0.6;
        // Spoke 0 points up, at −π/2, and each following spoke is 30° further, turning clockwise
        // because y grows downward.
        double angle = i * M_PI / 6 - M_PI / 2;
        cairo_set_source_rgba(cr, shade, shade, shade, alpha);
        // Each spoke runs from 0.22 to 0.45 of the shorter side, measured from the centre. The
        // round cap, half of the size/10 line width, adds 0.05, so the spoke ends at 0.5.
        cairo_move_to(cr, cx + std::cos(angle) * size * 0.22, cy + std::sin(angle) * size * 0.22);
        cairo_line_to(cr, cx + std::cos(angle) * size * 0.45, cy + std::sin(angle) * size * 0.45);
        cairo_stroke(cr);
    }
}

CGRect UIActivityIndicatorView::contentArea() const
{
    // The spokes end, round caps included, at half the shorter side from
    // the centre: the bounds hold them.
    CGRect b = bounds();
    // Empty bounds give an empty area.
    if (std::min(b.size.width, b.size.height) <= 0)
        return {};
    return b;
}

}
