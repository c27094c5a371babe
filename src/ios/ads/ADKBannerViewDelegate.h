#pragma once

#include "ios/ads/ADKError.h"

namespace ios {

class ADKBannerView;

// What a banner view tells about its loads; every method is optional.
class ADKBannerViewDelegate {
public:
    virtual ~ADKBannerViewDelegate() = default;

    // adViewDidReceiveAd:
    virtual void adViewDidReceiveAd(ADKBannerView& view) { (void)view; }
    // adView:didFailToReceiveAdWithError:
    virtual void didFailToReceiveAdWithError(ADKBannerView& view, const ADKError& error)
    {
        (void)view;
        (void)error;
    }
};

}
