#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>

namespace ios {

// How the leaderboard service behaves on this machine, from gamekit.json
// in the config folder (else the shipped default in assets/):
//
//   "leaderboardService": "present" | "absent"
//   "localPlayer": "signed-in" | "signed-out" | "sign-in-fails"
//   "displayName": the name shown for the player; empty for the login name
//
// signed-in: the player is signed in from the start. signed-out: the
// player starts signed out and signs in when the game asks. sign-in-fails:
// asking fails and the player stays signed out.
struct GameKitSettings {
    enum class LocalPlayer { SignedIn, SignedOut, SignInFails };

    bool present = true;
    LocalPlayer localPlayer = LocalPlayer::SignedIn;
    std::string displayName;
    // Empty for LeaderboardStore::defaultFile().
    std::filesystem::path storeFile;

    // Reads the settings: the user's file, else the shipped one. A broken
    // user's file is said in one log line naming the file and the shipped
    // settings serve; a broken value keeps the default for what it spoils
    // and is said the same way.
    static GameKitSettings load();

private:
    static GameKitSettings apply(const std::filesystem::path& file, const nlohmann::json& json);
};

}
