/*
 * Connects the script side to the leaderboard service. init checks availability once and, when the
 * service is there, subscribes to sign-in changes; those changes and authenticateLocalUser keep
 * m_userAuthenticated current. reportScore and showLeaderboard act only when that flag is set, and
 * show the sign-in alert otherwise. registerFuncs gives the four native functions this object as
 * function data, and commitScore and showLeaderboard forward to it. Alerts are built on the main
 * thread, and completion handlers and queued calls hold shared_from_this so the object lives until
 * they run.
 */
#include "extension/native/Extensions/GameCenterANE.h"

#include "extension/native/Extensions/GameConfig.h"
#include "ios/MainThread.h"
#include "ios/NSClassRegistry.h"
#include "ios/NSNotificationCenter.h"
#include "ios/NSString.h"
#include "ios/UIAlertView.h"
#include "ios/UIApplication.h"
#include "ios/UIDevice.h"
#include "ios/UIWindow.h"
#include "ios/gamekit/GKLeaderboardViewController.h"
#include "ios/gamekit/GKLocalPlayer.h"
#include "ios/gamekit/GKScore.h"

namespace native {

namespace {

// The category; none gives the score and the screen none (the service
// then refuses the report).
std::string leaderboardId()
{
    return getLeaderBoardId().value_or("");
}

}

std::shared_ptr<GameCenterANE> GameCenterANE::init()
{
    // The object must be owned by a shared_ptr, because authenticateLocalUser, reportScore and the
    // showLeaderboard function call shared_from_this on it.
    auto self = std::make_shared<GameCenterANE>();
    self->m_userAuthenticated = false;
    // Stored once here. It decides whether the observer is added, and authenticateLocalUser reads
    // it; the native functions instead ask isGameCenterAvailable anew.
    self->m_gameCenterAvailable = self->isGameCenterAvailable();
    if (self->m_gameCenterAvailable) {
        // The notice comes on the service's worker; the observer holds the
        // object weakly, so a notice racing its release finds nothing.
        std::weak_ptr<GameCenterANE> weak = self;
        ios::NSNotificationCenter::defaultCenter().addObserver(
            self.get(),
            [weak](const ios::NSNotification&) {
                if (auto object = weak.lock())
                    object->authenticationChanged();
            },
            ios::GKPlayerAuthenticationDidChangeNotificationName);
    }
    return self;
}

GameCenterANE::~GameCenterANE()
{
    // This matches the self.get() key registered in init, and it runs even when no observer was
    // added.
    ios::NSNotificationCenter::defaultCenter().removeObserver(this);
}

bool GameCenterANE::isGameCenterAvailable() const
{
    bool localPlayerClass = ios::NSClassFromString("GKLocalPlayer") != nullptr;
    const std::string& version = ios::UIDevice::currentDevice().systemVersion();
    // A numeric compare reads the parts as numbers. "4.0" orders before "4.1" and is refused.
    // "10.0" orders after "4.1" because 10 > 4, though a plain string compare would put it first.
    bool osVersionSupported = ios::NSString::compare(version, "4.1", ios::NSNumericSearch) != ios::NSOrderedAscending;
    return localPlayerClass && osVersionSupported;
}

void GameCenterANE::authenticationChanged()
{
    auto player = ios::GKLocalPlayer::localPlayer();
    // A missing local player counts as not signed in.
    m_userAuthenticated = player && player->isAuthenticated();
}

void GameCenterANE::authenticateLocalUser()
{
    // When the service is unavailable, nothing starts and the flag stays false.
    if (!m_gameCenterAvailable)
        return;
    auto player = ios::GKLocalPlayer::localPlayer();
    if (!player) {
        m_userAuthenticated = false;
    } else if (player->isAuthenticated()) {
        m_userAuthenticated = true;
    } else {
        // GameCenterANE.authenticateCompletion: keeps the object until it
        // has run; the error only means the player is not signed in.
        player->authenticateWithCompletionHandler([self = shared_from_this()](ios::NSErrorPtr) {
            // The state is read again from the player rather than from the error, so a failed
            // sign-in leaves the flag false.
            auto current = ios::GKLocalPlayer::localPlayer();
            self->m_userAuthenticated = current && current->isAuthenticated();
        });
    }
}

void GameCenterANE::reportScore(int64_t score)
{
    // An unsigned-in player gets the sign-in alert instead of a report.
    if (!m_userAuthenticated) {
        showSignInAlert();
        return;
    }
    ios::GKScore scoreReporter(leaderboardId());
    scoreReporter.setValue(score);
    // GameCenterANE.reportScoreCompletion, on the service's writer thread.
    // Views belong to the main thread, so the alert is made there; the
    // writer waits until it is up.
    scoreReporter.reportScoreWithCompletionHandler([self = shared_from_this()](ios::NSErrorPtr error) {
        // A non-null error selects the failure text; null selects the success text.
        std::string message = error ? notReportedMessage : reportedMessage;
        ios::performSelectorOnMainThread(
            [self, message] {
                // The alert has an empty title, no delegate and the single alertButton button.
                auto alert = std::make_shared<ios::UIAlertView>("", message, std::weak_ptr<ios::UIAlertViewDelegate>(),
                                                                alertButton);
                // The alert is held weakly, so it lives only as long as something else keeps it.
                self->reportScoreAlert = alert;
                alert->show();
            },
            true);
    });
}

void GameCenterANE::showLeaderboard()
{
    if (!m_userAuthenticated) {
        showSignInAlert();
        return;
    }
    auto leaderboardController = std::make_shared<ios::GKLeaderboardViewController>();
    // The delegate link is weak, so the controller does not keep this object alive.
    leaderboardController->setLeaderboardDelegate(weak_from_this());
    leaderboardController->setCategory(leaderboardId());
    ios::UIApplication* app = ios::UIApplication::sharedApplication();
    // With no application, key window or root controller, the controller built above is dropped
    // and nothing is shown.
    if (!app || !app->keyWindow() || !app->keyWindow()->rootViewController())
        return;
    // The presenter is saved so leaderboardViewControllerDidFinish can dismiss the screen from the
    // same controller.
    currentModalViewController = app->keyWindow()->rootViewController().get();
    currentModalViewController->presentModalViewController(leaderboardController, true);
}

void GameCenterANE::leaderboardViewControllerDidFinish(ios::GKLeaderboardViewController&)
{
    // The pointer is null if no screen was ever presented, and then finishing does nothing.
    if (currentModalViewController)
        currentModalViewController->dismissModalViewControllerAnimated(true);
}

void GameCenterANE::showSignInAlert()
{
    // Passing true makes the caller wait until the alert is up. The lambda captures nothing, which
    // suits this static method.
    ios::performSelectorOnMainThread(
        [] {
            auto alert = std::make_shared<ios::UIAlertView>(signInAlertTitle, signInAlertMessage,
                                                            std::weak_ptr<ios::UIAlertViewDelegate>(), alertButton);
            alert->show();
        },
        true);
}

int GameCenterANE::getFunctionNum()
{
    // This count must match the entries in registerFuncs, since the caller sizes the array it
    // passes by it.
    return 4;
}

void GameCenterANE::registerFuncs(FRENamedFunction_* first)
{
    // Each entry carries this as function data, which the native functions cast back to a
    // GameCenterANE.
    const FRENamedFunction_ entries[] = {
        { reinterpret_cast<const uint8_t*>("GC_dispose"), this, &GameCenterANE_dispose },
        { reinterpret_cast<const uint8_t*>("GC_login"), this, &GameCenterANE_login },
        { reinterpret_cast<const uint8_t*>("GC_commitScore"), this, &GameCenterANE_commitScore },
        { reinterpret_cast<const uint8_t*>("GC_showLeaderboard"), this, &GameCenterANE_showLeaderboard },
    };
    // The buffer must have room for getFunctionNum entries; nothing here checks its size.
    for (const auto& entry : entries)
        *first++ = entry;
}

FREObject GameCenterANE_dispose(FREContext, void*, uint32_t, FREObject[])
{
    return nullptr;
}

FREObject GameCenterANE_login(FREContext, void*, uint32_t, FREObject[])
{
    // Sign-in starts with the context, not here.
    return nullptr;
}

FREObject GameCenterANE_commitScore(FREContext, void* functionData, uint32_t argc, FREObject argv[])
{
    auto* gameCenter = static_cast<GameCenterANE*>(functionData);
    uint32_t score = 0;
    // The argc check comes first, so argv[0] is read only when an argument exists. If the value
    // does not convert to an unsigned 32-bit number, nothing is reported.
    if (argc >= 1 && gameCenter && FREGetObjectAsUint32(argv[0], &score) == NATIVE_OK && gameCenter->isGameCenterAvailable())
        gameCenter->reportScore(static_cast<int64_t>(score));
    return nullptr;
}

FREObject GameCenterANE_showLeaderboard(FREContext, void* functionData, uint32_t, FREObject[])
{
    auto* gameCenter = static_cast<GameCenterANE*>(functionData);
    // Passing false queues the call without waiting.
    if (gameCenter && gameCenter->isGameCenterAvailable()) {
        // The screen comes up after this call, and the script code that
        // made it, have returned.
        // The queued call keeps the object, as the platform's does.
        ios::performSelectorOnMainThread([self = gameCenter->shared_from_this()] { self->showLeaderboard(); }, false);
    }
    FREObject result = nullptr;
    // The function answers true once the call is queued, or even when nothing was, and returns
    // null only if the boolean cannot be made.
    if (FRENewObjectFromBool(1, &result) != NATIVE_OK)
        return nullptr;
    return result;
}

}
