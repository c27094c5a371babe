#pragma once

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

    // Reads the settings; a broken file or value keeps the default for
    // what it spoils and says so in one log line naming the file.
    static GameKitSettings load();
    static GameKitSettings read(const std::filesystem::path& file);
};

}
