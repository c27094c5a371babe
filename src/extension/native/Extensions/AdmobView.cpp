/*
 * Wraps one ad banner in a view sized to it: phones get the banner size, other devices the
 * leaderboard size. The view is the banner's delegate until it is destroyed. hitTest gives null
 * for touches on the wrapper itself, so those pass through, while touches on the banner still
 * reach it.
 */
#include "extension/native/Extensions/AdmobView.h"

#include "ios/UIDevice.h"

namespace native {

std::shared_ptr<AdmobView> AdmobView::initWithAppKey(const std::optional<std::string>& unitId,
                                                     ios::UIViewController* rootViewController)
{
    std::shared_ptr<AdmobView> self(new AdmobView());
    ios::ADKAdSize size = ios::UIDevice::currentDevice().userInterfaceIdiom() == ios::UIUserInterfaceIdiomPhone
        ? ios::ADKAdSize::banner()
        : ios::ADKAdSize::leaderboard();
    self->m_adView = std::make_shared<ios::ADKBannerView>(size);
    self->m_adView->setAdUnitID(unitId.value_or(""));
    self->m_adView->setDelegate(self.get());
    self->m_adView->setRootViewController(rootViewController);
    self->m_adView->loadRequest(ios::ADKRequest::request());
    self->addSubview(self->m_adView);
    self->setFrame(ios::CGRectMake(0, 0, size.size.width, size.size.height));
    return self;
}

AdmobView::~AdmobView()
{
    if (m_adView)
        m_adView->setDelegate(nullptr);
}

ios::UIView* AdmobView::hitTest(ios::CGPoint point)
{
    ios::UIView* hit = UIView::hitTest(point);
    // Returning null makes the hit-test treat the wrapper as absent.
    return hit == this ? nullptr : hit;
}

}
