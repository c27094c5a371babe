#include "ios/ads/ADKFullScreenAd.h"

#include "ios/LoadGate.h"
#include "ios/MainThread.h"
#include "ios/NSLog.h"
#include "ios/UIScreen.h"
#include "ios/Workers.h"
#include "ios/ads/ADKFullScreenAdViewController.h"

namespace ios {

void ADKFullScreenAd::setAdUnitID(std::string unitId)
{
    if (m_state == State::New)
        m_adUnitID = std::move(unitId);
}

void ADKFullScreenAd::loadRequest(const ADKRequest& request)
{
    (void)request;
    if (m_state != State::New) {
        NSLog("full-screen advertisement: loaded once already; make a new one to load again");
        return;
    }
    m_state = State::Loading;
    // What the worker needs is read here, on the main thread; the worker
    // reaches back only through a weak reference, so an advertisement
    // released meanwhile hears nothing.
    std::weak_ptr<ADKFullScreenAd> self = weak_from_this();
    Workers::run([self, unit = m_adUnitID, settings = ADKSettings::current(),
                  screen = UIScreen::mainScreen().landscapeSize()] {
        LoadGate::current()->pass("full-screen advertisement " + unit);
        auto found = ADKCreative::find(settings, ADKSettings::Format::FullScreen, unit, screen);
        performSelectorOnMainThread([self, found = std::move(found)] {
            if (auto ad = self.lock())
                ad->finishLoad(found);
        }, false);
    });
}

void ADKFullScreenAd::finishLoad(const std::variant<ADKCreative, ADKError>& found)
{
    // The delegate's callback may release this advertisement.
    auto protector = shared_from_this();
    const ADKError* error = std::get_if<ADKError>(&found);
    m_state = error ? State::Failed : State::Ready;
    if (auto* creative = std::get_if<ADKCreative>(&found)) {
        m_creative = creative->image;
        m_game = creative->game;
    }
    // The delegate is read now, not when the load started, so a cleared
    // delegate hears nothing.
    if (!m_delegate)
        return;
    if (error)
        m_delegate->didFailWithError(*this, *error);
    else
        m_delegate->fullScreenAdDidLoad(*this);
}

void ADKFullScreenAd::presentFromRootViewController(UIViewController* controller)
{
    if (m_state != State::Ready) {
        NSLog("full-screen advertisement: not ready to be shown");
        return;
    }
    auto screen = std::make_shared<ADKFullScreenAdViewController>(m_creative);
    if (controller)
        controller->presentModalViewController(screen, true);
    if (!controller || controller->modalViewController() != screen) {
        m_state = State::Dropped;
        m_creative = nullptr;
        NSLog("full-screen advertisement for %s dropped: the screen is taken by another", m_game.c_str());
        return;
    }
    m_state = State::Shown;
    m_creative = nullptr;
    m_controller = screen;
}

}
