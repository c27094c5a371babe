/*
 * Loads a banner synchronously. loadRequest reads the current settings and asks ADKCreative for
 * the banner-format picture matching the view's frame size. On success it shows the picture and
 * tells the delegate; on failure, fail clears what was shown and passes the error on. Hit testing
 * and drawing both depend on whether a picture is held. shared_from_this requires the banner to be
 * owned by a shared_ptr already.
 */
#include "ios/ads/ADKBannerView.h"

#include "ios/NSLog.h"
#include "ios/ads/ADKCreative.h"

namespace ios {

ADKBannerView::ADKBannerView(ADKAdSize size)
    : UIView(CGRectMake(0, 0, size.size.width, size.size.height))
{
}

ADKBannerView::~ADKBannerView() = default;

void ADKBannerView::loadRequest(const ADKRequest& request)
{
    (void)request;
    // The delegate's callback may release this view.
    UIViewPtr protector = shared_from_this();
    // The size comes from the frame, so a 320 by 50 banner looks for banner-320x50.png in its
    // unit's game folder.
    auto found = ADKCreative::find(ADKSettings::current(), ADKSettings::Format::Banner, m_adUnitID, frame().size);
    if (auto* error = std::get_if<ADKError>(&found)) {
        fail(*error);
        return;
    }
    auto& creative = std::get<ADKCreative>(found);
    changeDrawing([&] { m_creative = std::move(creative.image); });
    m_game = std::move(creative.game);
    if (m_delegate)
        m_delegate->adViewDidReceiveAd(*this);
}

void ADKBannerView::fail(const ADKError& error)
{
    changeDrawing([&] { m_creative = nullptr; });
    m_game.clear();
    if (m_delegate)
        m_delegate->didFailToReceiveAdWithError(*this, error);
}

bool ADKBannerView::pointInside(CGPoint point) const
{
    // A banner that shows nothing lets presses through.
    return m_creative && UIView::pointInside(point);
}

void ADKBannerView::touchesEnded(CGPoint point)
{
    // The qualified call keeps a subclass's pointInside from changing which presses log.
    if (ADKBannerView::pointInside(point))
        NSLog("banner advertisement for %s pressed; a house advertisement opens nothing", m_game.c_str());
}

void ADKBannerView::drawRect(cairo_t* cr)
{
    if (m_creative)
        m_creative->drawInRect(cr, bounds());
}

}
