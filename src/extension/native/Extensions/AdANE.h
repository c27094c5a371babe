#pragma once

#include "extension/native/Extensions/ANEDelegate.h"
#include "extension/native/Extensions/AdmobView.h"
#include "ios/CGGeometry.h"
#include "ios/UIViewController.h"
#include "ios/ads/ADKFullScreenAd.h"
#include "ios/ads/ADKFullScreenAdDelegate.h"

#include <memory>
#include <optional>
#include <string>

namespace native {

// The advertisement feature object: one banner over the game, placed by
// position code (0 top left, 1 top centre, 2 top right, 3 bottom left,
// 4 bottom centre, 5 bottom right, anything else top left), and
// full-screen advertisements, each shown as soon as it has loaded. Offers
// "ad_SetAdPosition" and "ad_showFullAd".
class AdANE : public ANEDelegate, public ios::ADKFullScreenAdDelegate {
public:
    // init: makes the banner's root view controller, whose view lets
    // presses through, in the key window.
    static std::shared_ptr<AdANE> init();
    // dealloc
    ~AdANE() override;
    AdANE(const AdANE&) = delete;
    AdANE& operator=(const AdANE&) = delete;

    // setPosition:Alpha: makes the banner anew at the code's place with that
    // opacity.
    void setPosition(int pos, float alpha);
    // setAdPosition: moves the banner, keeping its opacity; the code in
    // effect changes nothing.
    void setAdPosition(int pos);
    // Requests a full-screen advertisement.
    void showFullScreenAd();
    // No second network is configured: nothing.
    void showRevmobFullScreen();
    void showAdmobFullScreen();

    void fullScreenAdDidLoad(ios::ADKFullScreenAd& ad) override;
    void didFailWithError(ios::ADKFullScreenAd& ad, const ios::ADKError& error) override;

    int getFunctionNum() override { return 2; }
    void registerFuncs(FRENamedFunction_* firstEntry) override;

    // Answers for advertising clients that the system does not call.
    std::optional<std::string> mediationAppKey();
    ios::UIViewController* presenterViewController();

    // The banner's origin for a position code: in the root view's frame,
    // landscape (orientation 0) taking the frame's height as the horizontal
    // extent; single-precision arithmetic, halves not rounded.
    static ios::CGPoint placement(int pos, ios::CGRect rootFrame, ios::CGRect bannerFrame, int orientation);

    // What the object holds, for tests.
    const std::shared_ptr<AdmobView>& banner() const { return adView; }
    const ios::UIViewControllerPtr& bannerRootViewController() const { return modalController; }
    float bannerAlpha() const { return m_alpha; }
    int positionCode() const { return m_prePos; }
    const std::shared_ptr<ios::ADKFullScreenAd>& fullScreenAd() const { return m_admobFullAd; }

private:
    AdANE() = default;

    // Sets the banner's frame for the code in the game's root view.
    void place(int pos);

    std::shared_ptr<AdmobView> adView;
    ios::UIViewControllerPtr modalController;
    float m_alpha = 0;
    int m_prePos = 0;
    std::shared_ptr<ios::ADKFullScreenAd> m_admobFullAd;
};

}
