#pragma once

#include "ios/UIView.h"
#include "ios/UIViewController.h"
#include "ios/ads/ADKBannerView.h"
#include "ios/ads/ADKBannerViewDelegate.h"

#include <memory>
#include <optional>
#include <string>

namespace native {

// The banner over the game: a view of the banner's size that holds the
// advertising client's banner view, loaded at once. It is the banner
// view's delegate and answers none of its calls.
class AdmobView : public ios::UIView, public ios::ADKBannerViewDelegate {
public:
    // initWithAppKey:rootViewController: a banner of the device's size
    // (728 by 90 points on a tablet, 320 by 50 otherwise) at (0, 0), for
    // the unit (none: no identifier).
    static std::shared_ptr<AdmobView> initWithAppKey(const std::optional<std::string>& unitId,
                                                     ios::UIViewController* rootViewController);
    ~AdmobView() override;

    const std::shared_ptr<ios::ADKBannerView>& bannerView() const { return m_adView; }

    // Presses go to the banner view inside; where it shows nothing they
    // pass through to the game.
    ios::UIView* hitTest(ios::CGPoint point) override;

private:
    AdmobView() = default;

    std::shared_ptr<ios::ADKBannerView> m_adView;
};

}
