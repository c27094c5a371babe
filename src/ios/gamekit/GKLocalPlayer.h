#pragma once

#include "ios/NSError.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace ios {

// Posted, with the local player as its object, on the leaderboard
// service's worker each time the local player signs in or out.
inline constexpr const char* GKPlayerAuthenticationDidChangeNotificationName =
    "GKPlayerAuthenticationDidChangeNotificationName";

// The player at this machine, as the leaderboard service knows them: an
// identifier (the login name), the name shown (alias) and whether they
// are signed in. Sign-in runs on the service's worker; whether it works
// is a setting of the service (GameKitSettings).
class GKLocalPlayer : public std::enable_shared_from_this<GKLocalPlayer> {
public:
    using CompletionHandler = std::function<void(NSErrorPtr)>;
    enum class SignIn { Succeeds, Fails };

    // The local player of the running service; null when the service is
    // not running. Any thread.
    static std::shared_ptr<GKLocalPlayer> localPlayer();

    GKLocalPlayer(std::string playerID, std::string alias, bool authenticated, SignIn signIn);

    // Any thread.
    bool isAuthenticated() const { return m_authenticated.load(); }
    const std::string& playerID() const { return m_playerID; }
    const std::string& alias() const { return m_alias; }

    // Signs the player in on the service's worker. There, a player not yet
    // signed in is signed in (or not, when sign-in fails), the change
    // notice goes out when the state changed, and then the handler runs
    // with null or the error.
    void authenticateWithCompletionHandler(CompletionHandler handler);

    // The player signs in or out through the platform, outside the game
    // (as in the system's settings). On the worker, as a sign-in does.
    void signInThroughPlatform();
    void signOutThroughPlatform();

private:
    // On the worker: changes the state and posts the notice if it changed.
    void change(bool authenticated);

    const std::string m_playerID;
    const std::string m_alias;
    const SignIn m_signIn;
    std::atomic<bool> m_authenticated;
    // Keeps a change and its notice together, so notices arrive in the
    // order of the changes.
    std::mutex m_changeMutex;
};

}
