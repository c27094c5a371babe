/*
 * Places an advertisement banner over the game and shows full-screen advertisements. init makes a
 * view controller in the key window whose view lets presses through. setPosition builds the banner
 * through AdmobView, positions it with placement() for the game's orientation and adds it to the
 * root view. setAdPosition only moves an existing banner. showFullScreenAd starts a full-screen
 * request whose load callback presents it. registerFuncs fills two table entries with this object
 * as function data, which the two static functions below cast back.
 */
#include "extension/native/Extensions/AdANE.h"

#include "extension/native/Extensions/GameConfig.h"
#include "ios/Analytics.h"
#include "ios/UIApplication.h"
#include "ios/ads/ADKRequest.h"

namespace native {

namespace {

// "ad_SetAdPosition": the first argument as an unsigned 32-bit position
// code; nothing when it cannot be read.
FREObject SetAdPosion(FREContext, void* functionData, uint32_t argc, FREObject argv[])
{
    uint32_t pos = 0;
    // Does nothing when there is no argument, no object or an unreadable value. A code outside 1
    // to 5 ends up top left in placement.
    if (argc >= 1 && functionData && FREGetObjectAsUint32(argv[0], &pos) == NATIVE_OK)
        static_cast<AdANE*>(functionData)->setAdPosition(static_cast<int>(pos));
    return nullptr;
}

// "ad_showFullAd": arguments are ignored.
FREObject showFullAd(FREContext, void* functionData, uint32_t, FREObject[])
{
    if (functionData)
        static_cast<AdANE*>(functionData)->showFullScreenAd();
    return nullptr;
}

// The key window's root view controller, or null.
ios::UIViewController* keyRootViewController()
{
    auto* app = ios::UIApplication::sharedApplication();
    // Without an application or a key window there is no root to show in or present from.
    if (!app || !app->keyWindow())
        return nullptr;
    return app->keyWindow()->rootViewController().get();
}

// The view the banner lies in: the key window's root view controller's.
ios::UIViewPtr gameRootView()
{
    ios::UIViewController* root = keyRootViewController();
    return root ? root->view() : nullptr;
}

// The configured identifier, replaced by the online one only when the
// analytics key is present and "useOnlineAdId" is exactly "yes".
std::optional<std::string> chooseUnitId(std::optional<std::string> configured, const char* onlineKey)
{
    // If the analytics key is missing, the configured identifier is used even when an online one
    // exists. If the switch is "yes" but the online key is absent, the configured one is used too.
    if (getUmengAppkey()) {
        auto useOnline = ios::Analytics::getConfigParams("useOnlineAdId");
        if (useOnline && *useOnline == "yes") {
            if (auto online = ios::Analytics::getConfigParams(onlineKey))
                return online;
        }
    }
    return configured;
}

}

std::shared_ptr<AdANE> AdANE::init()
{
    std::shared_ptr<AdANE> self(new AdANE());
    self->modalController = std::make_shared<ios::UIViewController>();
    // The banner controller's view ignores presses, so touches outside the banner still reach the
    // game. Without a key window the controller is made but never added.
    self->modalController->view()->setUserInteractionEnabled(false);
    if (auto* app = ios::UIApplication::sharedApplication(); app && app->keyWindow())
        app->keyWindow()->addSubview(self->modalController->view());
    self->m_admobFullAd = nullptr;
    self->adView = nullptr;
    self->m_prePos = 0;
    return self;
}

AdANE::~AdANE()
{
    if (adView) {
        adView->removeFromSuperview();
        adView = nullptr;
    }
    modalController = nullptr;
    if (m_admobFullAd) {
        m_admobFullAd->setDelegate(nullptr);
        m_admobFullAd = nullptr;
    }
}

ios::CGPoint AdANE::placement(int pos, ios::CGRect rootFrame, ios::CGRect bannerFrame, int orientation)
{
    // Example for landscape (orientation 0): root 320 wide by 480 high, banner 320 by 50, code 4.
    // Then across = 480 and down = 320, so x = (480 - 320) / 2 = 80 and y = 320 - 50 = 270.
    float W = static_cast<float>(rootFrame.size.width);
    float H = static_cast<float>(rootFrame.size.height);
    float w = static_cast<float>(bannerFrame.size.width);
    float h = static_cast<float>(bannerFrame.size.height);
    // In landscape the frame's height is the horizontal extent.
    float across = orientation == 0 ? H : W;
    float down = orientation == 0 ? W : H;
    float x = 0;
    float y = 0;
    switch (pos) {
    case 1:
        x = (across - w) / 2;
        break;
    case 2:
        x = across - w;
        break;
    case 3:
        y = down - h;
        break;
    case 4:
        x = (across - w) / 2;
        y = down - h;
        break;
    case 5:
        x = across - w;
        y = down - h;
        break;
    default:
        break;
    }
    return { x, y };
}

void AdANE::place(int pos)
{
    ios::UIViewPtr root = gameRootView();
    ios::CGRect rootFrame = root ? root->frame() : ios::CGRectZero;
    // adView must be set; both callers check it. With no root view the frame is zero, so code 2
    // gives x = -w.
    ios::CGRect frame = adView->frame();
    ios::CGPoint origin = placement(pos, rootFrame, frame, getGameScreenOrientation());
    adView->setFrame(ios::CGRectMake(origin.x, origin.y, frame.size.width, frame.size.height));
}

void AdANE::setPosition(int pos, float alpha)
{
    // The old banner leaves its superview first, so at most one banner is shown.
    if (adView) {
        adView->removeFromSuperview();
        adView = nullptr;
    }
    m_alpha = alpha;
    adView = AdmobView::initWithAppKey(chooseUnitId(getAdwhirlAppkey(), "adId"), modalController.get());
    // When the banner cannot be made, m_alpha is already updated but m_prePos keeps the old code.
    if (!adView)
        return;
    place(pos);
    adView->setAlpha(alpha);
    if (ios::UIViewPtr root = gameRootView()) {
        root->addSubview(adView);
        root->bringSubviewToFront(adView);
    }
    m_prePos = pos;
}

void AdANE::setAdPosition(int pos)
{
    // Example: with code 4 in effect, setAdPosition(4) returns at once and setAdPosition(1) moves
    // the banner to top centre. With no banner the code is not recorded.
    if (!adView || pos == m_prePos)
        return;
    m_prePos = pos;
    place(pos);
}

void AdANE::showFullScreenAd()
{
    // The full-screen identifier wins over the second network; with neither configured nothing is
    // requested.
    if (getAdmobFullScreenId())
        showAdmobFullScreen();
    else if (getRevMobAppId())
        showRevmobFullScreen();
}

void AdANE::showRevmobFullScreen()
{
}

void AdANE::showAdmobFullScreen()
{
    // Only the newest request may still be shown.
    if (m_admobFullAd) {
        // The earlier request loses its delegate, so a late load cannot present it.
        m_admobFullAd->setDelegate(nullptr);
        m_admobFullAd = nullptr;
    }
    m_admobFullAd = std::make_shared<ios::ADKFullScreenAd>();
    // The delegate is this raw object; the destructor clears it before the request is released.
    m_admobFullAd->setDelegate(this);
    // If neither a configured nor an online identifier exists, the unit identifier is empty.
    m_admobFullAd->setAdUnitID(chooseUnitId(getAdmobFullScreenId(), "admobId").value_or(""));
    m_admobFullAd->loadRequest(ios::ADKRequest::request());
}

void AdANE::fullScreenAdDidLoad(ios::ADKFullScreenAd& ad)
{
    // The presenter is null when there is no key window.
    ad.presentFromRootViewController(keyRootViewController());
}

void AdANE::didFailWithError(ios::ADKFullScreenAd& ad, const ios::ADKError& error)
{
    // Dropped silently; the next activation asks again.
    (void)ad;
    (void)error;
}

void AdANE::registerFuncs(FRENamedFunction_* firstEntry)
{
    // Two entries, matching getFunctionNum(). Each carries this object as function data for the
    // static functions.
    firstEntry[0] = { reinterpret_cast<const uint8_t*>("ad_SetAdPosition"), this, &SetAdPosion };
    firstEntry[1] = { reinterpret_cast<const uint8_t*>("ad_showFullAd"), this, &showFullAd };
}

std::optional<std::string> AdANE::mediationAppKey()
{
    // Only the configured key; the online switch in chooseUnitId is not consulted here.
    return getAdwhirlAppkey();
}

ios::UIViewController* AdANE::presenterViewController()
{
    return modalController.get();
}

}
