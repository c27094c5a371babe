#pragma once

#include "ios/ads/ADKError.h"

namespace ios {

class ADKFullScreenAd;

// What a full-screen advertisement tells about its load, on the main
// thread.
class ADKFullScreenAdDelegate {
public:
    virtual ~ADKFullScreenAdDelegate() = default;

    // fullScreenAdDidLoad:
    virtual void fullScreenAdDidLoad(ADKFullScreenAd& ad) = 0;
    // fullScreenAd:didFailWithError:
    virtual void didFailWithError(ADKFullScreenAd& ad, const ADKError& error) = 0;
};

}
