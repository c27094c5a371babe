#pragma once

#include "extension/native/Extensions/ANEDelegate.h"
#include "ios/gamekit/GKLeaderboardViewControllerDelegate.h"
#include "runtime/extension/NativeExtension.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace ios {
class UIAlertView;
class UIViewController;
}

namespace native {

// The leaderboard feature: signs the local player in at start, follows the
// sign-in state, reports scores with an alert telling the outcome, and
// shows the leaderboard screen. Its four native functions take it as
// function data.
class GameCenterANE : public ANEDelegate,
                      public ios::GKLeaderboardViewControllerDelegate,
                      public std::enable_shared_from_this<GameCenterANE> {
public:
    // init: the object, observing sign-in changes when the leaderboard
    // service is available.
    static std::shared_ptr<GameCenterANE> init();
    // dealloc: stops observing.
    ~GameCenterANE() override;

    // Whether the service's local player class exists and the system
    // version is at least 4.1; asked anew on each call.
    bool isGameCenterAvailable() const;
    // The sign-in state changed (on the thread that posted the notice).
    void authenticationChanged();
    void authenticateLocalUser();
    // reportScore: reports for the signed-in player, else shows the
    // sign-in alert.
    void reportScore(int64_t score);
    // Presents the leaderboard screen over the key window's root view
    // controller, or shows the sign-in alert.
    void showLeaderboard();
    void leaderboardViewControllerDidFinish(ios::GKLeaderboardViewController& viewController) override;

    int getFunctionNum() override;
    void registerFuncs(FRENamedFunction_* first) override;

    // Atomic reads; the sign-in completion and the change notice write
    // userAuthenticated on the service's worker.
    bool gameCenterAvailable() const { return m_gameCenterAvailable.load(); }
    bool userAuthenticated() const { return m_userAuthenticated.load(); }

    // The alert texts.
    static constexpr const char* signInAlertTitle = "Game Center Unavailable";
    static constexpr const char* signInAlertMessage = "Player is not signed in";
    static constexpr const char* reportedMessage = "Congratulation! We have reported your score to Game Center!";
    static constexpr const char* notReportedMessage =
        "Sorry, We can not report score to Game Center. Please try it again later.";
    static constexpr const char* alertButton = "OK";

    GameCenterANE() = default;

private:
    // Shows the sign-in alert on the main thread, waiting until it is up.
    static void showSignInAlert();

    // The controller that presented the leaderboard screen; not owned.
    ios::UIViewController* currentModalViewController = nullptr;
    // The alert of the last report while it is shown; nothing reads it.
    std::weak_ptr<ios::UIAlertView> reportScoreAlert;
    FREContext airContext = nullptr;
    std::atomic<bool> m_gameCenterAvailable = false;
    std::atomic<bool> m_userAuthenticated = false;
};

// The native functions, with the GameCenterANE as function data.
FREObject GameCenterANE_dispose(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[]);
FREObject GameCenterANE_login(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[]);
FREObject GameCenterANE_commitScore(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[]);
FREObject GameCenterANE_showLeaderboard(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[]);

}
