#pragma once

#include "ios/gamekit/GKLocalPlayer.h"
#include "ios/gamekit/GameKitSettings.h"
#include "ios/gamekit/LeaderboardStore.h"

#include <memory>

namespace ios {

// The leaderboard service of this machine: its classes (present or not),
// the local player and the score store. The application starts it at
// launch and stops it as it ends; tests start it with settings of their
// own. Start and stop on the main thread.
class GameKitService {
public:
    // Starts the service (stopping one that runs): registers its classes
    // by name, or removes them when the settings say it is absent; makes
    // the local player and opens the store. An absent service still has a
    // player and a store, which nothing finds without its classes.
    static GameKitService& start(GameKitSettings settings);
    static GameKitService& startFromSettings() { return start(GameKitSettings::load()); }
    // Stops the running service: reports still queued are written and
    // their completions run. Call once the main thread no longer drains
    // (MainThread::shutdown), so a completion that waits for it returns.
    static void stop();

    // The running service, or null. Main thread.
    static GameKitService* shared();
    // The running service's local player, or null. Any thread.
    static std::shared_ptr<GKLocalPlayer> currentLocalPlayer();

    const GameKitSettings& settings() const { return m_settings; }
    const std::shared_ptr<GKLocalPlayer>& localPlayer() const { return m_localPlayer; }
    LeaderboardStore& store() { return *m_store; }

    // The login name of the user running the game.
    static std::string loginName();

    ~GameKitService();

private:
    explicit GameKitService(GameKitSettings settings);

    GameKitSettings m_settings;
    std::shared_ptr<GKLocalPlayer> m_localPlayer;
    std::unique_ptr<LeaderboardStore> m_store;
};

}
