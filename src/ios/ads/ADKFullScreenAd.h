#pragma once

#include "ios/UIImage.h"
#include "ios/UIViewController.h"
#include "ios/ads/ADKCreative.h"
#include "ios/ads/ADKFullScreenAdDelegate.h"
#include "ios/ads/ADKRequest.h"

#include <memory>
#include <string>
#include <variant>

namespace ios {

class ADKFullScreenAdViewController;

// A full-screen advertisement. Loaded once with a request: the house
// advertisement its unit identifier picks is read on a worker, behind the
// load gate, and the delegate hears on the main thread whether it loaded.
// Presented once from a view controller, it covers the screen until its
// close button is pressed. A presentation that the controller refuses
// (it already presents something) drops the advertisement with a log line.
//
// Make it with std::make_shared. Clearing the delegate stops every
// callback, also one already on its way; a callback never reaches an
// advertisement that is gone.
class ADKFullScreenAd : public std::enable_shared_from_this<ADKFullScreenAd> {
public:
    enum class State { New, Loading, Ready, Failed, Shown, Dropped };

    ADKFullScreenAd() = default;
    ADKFullScreenAd(const ADKFullScreenAd&) = delete;
    ADKFullScreenAd& operator=(const ADKFullScreenAd&) = delete;

    const std::string& adUnitID() const { return m_adUnitID; }
    // Set before the load; a change afterwards is ignored.
    void setAdUnitID(std::string unitId);
    // Not owning; the delegate clears itself before it goes.
    ADKFullScreenAdDelegate* delegate() const { return m_delegate; }
    void setDelegate(ADKFullScreenAdDelegate* delegate) { m_delegate = delegate; }

    // Starts the one load of this advertisement; later calls only log.
    void loadRequest(const ADKRequest& request);
    // presentFromRootViewController:
    void presentFromRootViewController(UIViewController* controller);

    State state() const { return m_state; }
    bool isReady() const { return m_state == State::Ready; }
    // The house advertisement's game (its folder name), once loaded.
    const std::string& advertisedGame() const { return m_game; }
    // The screen it is shown on, while it is up.
    std::shared_ptr<ADKFullScreenAdViewController> presentedController() const { return m_controller.lock(); }

private:
    void finishLoad(const std::variant<ADKCreative, ADKError>& found);

    std::string m_adUnitID;
    ADKFullScreenAdDelegate* m_delegate = nullptr;
    State m_state = State::New;
    UIImagePtr m_creative;
    std::string m_game;
    std::weak_ptr<ADKFullScreenAdViewController> m_controller;
};

}
