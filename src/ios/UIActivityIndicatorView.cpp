#include "ios/UIActivityIndicatorView.h"

#include "runtime/player/Clock.h"

#include <algorithm>
#include <cmath>

namespace ios {

UIActivityIndicatorView::UIActivityIndicatorView(UIActivityIndicatorViewStyle style)
    : UIView(style == UIActivityIndicatorViewStyleWhiteLarge ? CGRectMake(0, 0, 37, 37) : CGRectMake(0, 0, 20, 20))
    , m_style(style)
{
    setHidden(true);
    setUserInteractionEnabled(false);
}

void UIActivityIndicatorView::startAnimating()
{
    m_animating = true;
    setHidden(false);
}

void UIActivityIndicatorView::stopAnimating()
{
    m_animating = false;
    if (m_hidesWhenStopped)
        setHidden(true);
}

void UIActivityIndicatorView::setHidesWhenStopped(bool hides)
{
    m_hidesWhenStopped = hides;
    if (hides && !m_animating)
        setHidden(true);
}

int UIActivityIndicatorView::leadingSpoke() const
{
    if (!m_animating)
        return 0;
    double ms = runtime::Clock::instance().nowMs();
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
        double alpha = m_animating ? 1.0 - behind / 13.0 : 0.6;
        double angle = i * M_PI / 6 - M_PI / 2;
        cairo_set_source_rgba(cr, shade, shade, shade, alpha);
        cairo_move_to(cr, cx + std::cos(angle) * size * 0.22, cy + std::sin(angle) * size * 0.22);
        cairo_line_to(cr, cx + std::cos(angle) * size * 0.45, cy + std::sin(angle) * size * 0.45);
        cairo_stroke(cr);
    }
}

}
