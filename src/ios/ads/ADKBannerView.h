#pragma once

#include "ios/UIImage.h"
#include "ios/UIView.h"
#include "ios/UIViewController.h"
#include "ios/ads/ADKAdSize.h"
#include "ios/ads/ADKBannerViewDelegate.h"
#include "ios/ads/ADKRequest.h"

#include <filesystem>
#include <string>

namespace ios {

// A banner advertisement: a view of a fixed size that, once loaded with a
// request, shows the house advertisement its unit identifier picks
// (ADKSettings). A load that fails, or finds no picture, shows nothing,
// lets presses through to what lies beneath, and tells the delegate. A
// press on a shown banner is taken, opens nothing and logs one line.
//
// The picture is small and is read at once on the main thread; the
// delegate hears of the load before loadRequest returns.
class ADKBannerView : public UIView {
public:
    // initWithAdSize:
    explicit ADKBannerView(ADKAdSize size);
    ~ADKBannerView() override;

    const std::string& adUnitID() const { return m_adUnitID; }
    void setAdUnitID(std::string unitId) { m_adUnitID = std::move(unitId); }
    // Not owning; the delegate clears itself before it goes.
    ADKBannerViewDelegate* delegate() const { return m_delegate; }
    void setDelegate(ADKBannerViewDelegate* delegate) { m_delegate = delegate; }
    // The controller a press would present from; not owning.
    UIViewController* rootViewController() const { return m_rootViewController; }
    void setRootViewController(UIViewController* controller) { m_rootViewController = controller; }

    void loadRequest(const ADKRequest& request);

    // The picture shown, or null while nothing shows.
    const UIImagePtr& creative() const { return m_creative; }
    // The house advertisement's game (its folder name), or empty.
    const std::string& advertisedGame() const { return m_game; }

    bool pointInside(CGPoint point) const override;
    void touchesEnded(CGPoint point) override;

protected:
    void drawRect(cairo_t* cr) override;

private:
    void fail(const ADKError& error);

    std::string m_adUnitID;
    ADKBannerViewDelegate* m_delegate = nullptr;
    UIViewController* m_rootViewController = nullptr;
    UIImagePtr m_creative;
    std::string m_game;
};

}
