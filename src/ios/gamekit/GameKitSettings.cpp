#include "ios/gamekit/GameKitSettings.h"

#include "ios/AppFolders.h"
#include "runtime/script/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace ios {

namespace {

void complain(const std::filesystem::path& file, const std::string& what)
{
    runtime::trace(file.string() + ": " + what);
}

}

GameKitSettings GameKitSettings::load()
{
    std::filesystem::path file = AppFolders::configHome() / "gamekit.json";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        file = AppFolders::assets() / "gamekit.json";
    if (!std::filesystem::exists(file, ec))
        return {};
    return read(file);
}

GameKitSettings GameKitSettings::read(const std::filesystem::path& file)
{
    GameKitSettings settings;
    std::ifstream in(file);
    if (!in.is_open()) {
        complain(file, "cannot be read; the leaderboard service's defaults stay");
        return settings;
    }
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        complain(file, "not a JSON object of settings; the leaderboard service's defaults stay");
        return settings;
    }
    if (auto it = json.find("leaderboardService"); it != json.end()) {
        if (*it == "present" || *it == "absent")
            settings.present = *it == "present";
        else
            complain(file, "leaderboardService: should be \"present\" or \"absent\"; it stays present");
    }
    if (auto it = json.find("localPlayer"); it != json.end()) {
        if (*it == "signed-in")
            settings.localPlayer = LocalPlayer::SignedIn;
        else if (*it == "signed-out")
            settings.localPlayer = LocalPlayer::SignedOut;
        else if (*it == "sign-in-fails")
            settings.localPlayer = LocalPlayer::SignInFails;
        else
            complain(file, "localPlayer: should be \"signed-in\", \"signed-out\" or \"sign-in-fails\"; it stays signed-in");
    }
    if (auto it = json.find("displayName"); it != json.end()) {
        if (it->is_string())
            settings.displayName = it->get<std::string>();
        else
            complain(file, "displayName: should be a text; the login name is shown");
    }
    return settings;
}

}
