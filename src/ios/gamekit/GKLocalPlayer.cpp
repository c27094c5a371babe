/*
 * Keeps the local player's sign-in state and changes it only in tasks handed to Workers, so a
 * sign-in, a platform sign-in or a sign-out all finish later. Each change goes through change(),
 * which posts the authentication notice only when the state really flips.
 */
#include "ios/gamekit/GKLocalPlayer.h"

#include "ios/NSNotificationCenter.h"
#include "ios/Workers.h"
#include "ios/gamekit/GKError.h"
#include "ios/gamekit/GameKitService.h"

namespace ios {

std::shared_ptr<GKLocalPlayer> GKLocalPlayer::localPlayer()
{
    return GameKitService::currentLocalPlayer();
}

GKLocalPlayer::GKLocalPlayer(std::string playerID, std::string alias, bool authenticated, SignIn signIn)
    : m_playerID(std::move(playerID))
    , m_alias(std::move(alias))
    , m_signIn(signIn)
    , m_authenticated(authenticated)
{
}

void GKLocalPlayer::authenticateWithCompletionHandler(CompletionHandler handler)
{
    Workers::run([self = shared_from_this(), handler = std::move(handler)] {
        NSErrorPtr error;
        // A player already signed in gets a null error and no notice; otherwise the SignIn setting
        // decides between signing in and an error.
        if (!self->isAuthenticated()) {
            if (self->m_signIn == SignIn::Succeeds)
                self->change(true);
            else
                error = makeGKError(GKErrorNotAuthenticated, "The player could not be signed in to the leaderboard service.");
        }
        if (handler)
            handler(error);
    });
}

void GKLocalPlayer::signInThroughPlatform()
{
    Workers::run([self = shared_from_this()] { self->change(true); });
}

void GKLocalPlayer::signOutThroughPlatform()
{
    Workers::run([self = shared_from_this()] { self->change(false); });
}

void GKLocalPlayer::change(bool authenticated)
{
    std::lock_guard lock(m_changeMutex);
    // exchange returns the old state, so signing out a player who is already signed out posts
    // nothing.
    if (m_authenticated.exchange(authenticated) == authenticated)
        return;
    NSNotificationCenter::defaultCenter().postNotificationName(GKPlayerAuthenticationDidChangeNotificationName, this);
}

}
