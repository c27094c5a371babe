/*
 * Connects the promotion feature to the host runtime. init starts analytics, and StartCheckPopup
 * shows the alert when the online switch is "on". Dismissing the alert with "View More" schedules
 * ShowFeaturedGames on the main thread; the native function "ShowFeaturedGame" reaches the same
 * method through its function data. ShowFeaturedGames wraps a new list controller in a navigation
 * controller, makes that the key window's root and pauses the game; the list's Back button undoes
 * these steps.
 */
#include "extension/native/Extensions/UMUPFANE.h"

#include "extension/native/Extensions/GameConfig.h"
#include "extension/native/Extensions/GameStatus.h"
#include "extension/native/Extensions/PopUpTableViewTemplate.h"
#include "extension/native/Extensions/UMTableViewTemplate.h"
#include "ios/Analytics.h"
#include "ios/MainThread.h"
#include "ios/UIApplication.h"
#include "ios/UINavigationController.h"

namespace native {

using namespace ios;

namespace {

FREObject ShowFeaturedGames(FREContext, void* functionData, uint32_t, FREObject[])
{
    // Without function data the result is false; the answer goes back to the script as a boolean
    // object.
    bool opened = functionData && static_cast<UMUPFANE*>(functionData)->ShowFeaturedGames();
    FREObject result = nullptr;
    FRENewObjectFromBool(opened ? 1 : 0, &result);
    return result;
}

constexpr NativeFunctionPtr showFeaturedGamesFunction = &ShowFeaturedGames;

// A list controller already in the window: a second opening leaves it.
bool listShown(UIWindow& window)
{
    // The list counts as shown only when the root is a navigation controller with the list on top.
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(window.rootViewController());
    return navigation && std::dynamic_pointer_cast<UMTableViewTemplate>(navigation->topViewController());
}

}

std::shared_ptr<UMUPFANE> UMUPFANE::init()
{
    std::shared_ptr<UMUPFANE> self(new UMUPFANE());
    Analytics::startWithAppkey(getUmengAppkey(), 0, std::nullopt);
    Analytics::updateOnlineConfig();
    return self;
}

void UMUPFANE::StartCheckPopup()
{
    std::optional<std::string> popup = Analytics::getConfigParams("popup_promotion");
    // A missing parameter, or any value other than "on", leaves the pop-up off.
    if (!popup || *popup != "on")
        return;
    auto* app = UIApplication::sharedApplication();
    std::shared_ptr<UIWindow> window = app ? app->keyWindow() : nullptr;
    UIViewControllerPtr root = window ? window->rootViewController() : nullptr;

    auto alert = std::make_shared<PopUpTableViewTemplate>("Popular Games", "", weak_from_this(), "Back",
                                                          std::vector<std::string> { "View More" });
    // The root's frame is used only if its view is already loaded, so asking does not force a
    // load; otherwise the frame is zero.
    CGRect frame = root && root->isViewLoaded() ? root->view()->frame() : CGRectZero;
    alert->initWithFrame(frame, root);
    // The alert queue keeps the alert while it is up.
    alert->show();
}

void UMUPFANE::didDismissWithButtonIndex(UIAlertView&, int buttonIndex)
{
    // Only index 1, "View More", acts; every other index is ignored.
    if (buttonIndex != 1)
        return;
    std::weak_ptr<UMUPFANE> weakSelf = weak_from_this();
    // The weak capture means a feature object that has already been released is not called.
    performSelectorOnMainThread([weakSelf] {
        if (auto self = weakSelf.lock())
            self->ShowFeaturedGames();
    }, true);
}

bool UMUPFANE::ShowFeaturedGames()
{
    auto* app = UIApplication::sharedApplication();
    std::shared_ptr<UIWindow> window = app ? app->keyWindow() : nullptr;
    // Fails with no key window, or when a list is already shown, so repeated calls never stack two
    // lists.
    if (!window || listShown(*window))
        return false;
    // The current root is handed to the list, which restores it on Back.
    auto list = UMTableViewTemplate::initwithOldRootViewController(window->rootViewController());
    auto navigation = std::make_shared<UINavigationController>();
    if (!navigation)
        return false;
    navigation->pushViewController(list, true);
    window->setRootViewController(navigation);
    if (GameStatus* status = GameStatus::Instance())
        status->Pause();
    return true;
}

int UMUPFANE::getFunctionNum()
{
    return 1;
}

void UMUPFANE::registerFuncs(FRENamedFunction_* first)
{
    // The script-side name is "ShowFeaturedGame", without the final s. getFunctionNum's count of 1
    // must match this single entry.
    first[0] = { reinterpret_cast<const uint8_t*>("ShowFeaturedGame"), this, showFeaturedGamesFunction };
}

}
