/*
 * Holds the one running leaderboard service in a function-local static and mirrors its local
 * player into a mutex-guarded pointer, so other threads can reach the player while the main thread
 * starts and stops the service. Starting builds the player from the settings and the login name,
 * then opens the store.
 */
#include "ios/gamekit/GameKitService.h"

#include "ios/NSClassRegistry.h"

#include <cstdlib>
#include <mutex>

#include <pwd.h>
#include <unistd.h>

namespace ios {

namespace {

// The service's classes, as code finds them by name.
const char* const classNames[] = { "GKLocalPlayer", "GKScore", "GKLeaderboardViewController" };

std::unique_ptr<GameKitService>& running()
{
    static std::unique_ptr<GameKitService> service;
    return service;
}

// The local player as other threads find it (a change notice's observer
// asks for it on the worker).
std::mutex playerMutex;
std::shared_ptr<GKLocalPlayer> sharedPlayer;

}

GameKitService& GameKitService::start(GameKitSettings settings)
{
    // The old service goes first, so its queued reports are written and its player cleared before
    // the new one's are made.
    stop();
    running().reset(new GameKitService(std::move(settings)));
    return *running();
}

void GameKitService::stop()
{
    {
        std::lock_guard lock(playerMutex);
        // Cleared before the service is destroyed, so completions still running while the store
        // drains find no local player.
        sharedPlayer.reset();
    }
    running().reset();
}

GameKitService* GameKitService::shared()
{
    return running().get();
}

std::shared_ptr<GKLocalPlayer> GameKitService::currentLocalPlayer()
{
    std::lock_guard lock(playerMutex);
    return sharedPlayer;
}

std::string GameKitService::loginName()
{
    // Tries the password entry of the effective user, then USER, then the fixed name Player; an
    // empty name at either step falls through.
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name && *entry->pw_name)
        return entry->pw_name;
    if (const char* user = std::getenv("USER"); user && *user)
        return user;
    return "Player";
}

GameKitService::GameKitService(GameKitSettings settings)
    : m_settings(std::move(settings))
{
    for (const char* name : classNames) {
        if (m_settings.present)
            NSClassRegistry::registerClass(name);
        else
            NSClassRegistry::unregisterClass(name);
    }
    std::string login = loginName();
    using Start = GameKitSettings::LocalPlayer;
    m_localPlayer = std::make_shared<GKLocalPlayer>(
        login, m_settings.displayName.empty() ? login : m_settings.displayName,
        m_settings.localPlayer == Start::SignedIn,
        m_settings.localPlayer == Start::SignInFails ? GKLocalPlayer::SignIn::Fails : GKLocalPlayer::SignIn::Succeeds);
    m_store = std::make_unique<LeaderboardStore>(m_settings.storeFile.empty() ? LeaderboardStore::defaultFile() : m_settings.storeFile);
    // The player is published only once the store exists.
    std::lock_guard lock(playerMutex);
    sharedPlayer = m_localPlayer;
}

GameKitService::~GameKitService()
{
    // Finishes the queued reports before the player goes.
    m_store.reset();
}

}
