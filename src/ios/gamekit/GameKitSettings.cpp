/*
 * Reads gamekit.json from the user's or the shipped location and lays each known key over the
 * defaults. A bad value is logged with its file and JSON path and leaves that one default in
 * place; unknown keys are ignored, and storeFile is never taken from the file.
 */
#include "ios/gamekit/GameKitSettings.h"

#include "ios/AppFolders.h"
#include "ios/SettingsFile.h"

namespace ios {

namespace {

void complain(const std::filesystem::path& file, const std::string& where, const std::string& what, const char* instead)
{
    SettingsFile::report(file, SettingsFile::fault(file, where, what), instead);
}

}

GameKitSettings GameKitSettings::load()
{
    std::filesystem::path shipped = AppFolders::assets() / "gamekit.json";
    auto settings = SettingsFile::readUserOrShipped("gamekit.json");
    if (!settings) {
        // A failure is reported under the shipped file's name only when AppFolders::isTaken holds
        // for it; either way the defaults are returned.
        if (AppFolders::isTaken(shipped))
            SettingsFile::report(shipped, settings.error(), "the leaderboard service's defaults stay");
        return {};
    }
    return apply(settings.value().file, settings.value().json);
}

GameKitSettings GameKitSettings::apply(const std::filesystem::path& file, const nlohmann::json& json)
{
    GameKitSettings settings;
    if (auto it = json.find("leaderboardService"); it != json.end()) {
        // A value that is not a string, such as true, matches neither word and is reported.
        if (*it == "present" || *it == "absent")
            settings.present = *it == "present";
        else
            complain(file, "$.leaderboardService", "should be \"present\" or \"absent\", not " + SettingsFile::shown(*it), "it stays present");
    }
    if (auto it = json.find("localPlayer"); it != json.end()) {
        if (*it == "signed-in")
            settings.localPlayer = LocalPlayer::SignedIn;
        else if (*it == "signed-out")
            settings.localPlayer = LocalPlayer::SignedOut;
        else if (*it == "sign-in-fails")
            settings.localPlayer = LocalPlayer::SignInFails;
        else
            complain(file, "$.localPlayer", "should be \"signed-in\", \"signed-out\" or \"sign-in-fails\", not " + SettingsFile::shown(*it),
                     "it stays signed-in");
    }
    if (auto it = json.find("displayName"); it != json.end()) {
        // An empty string is accepted here and means the login name is shown.
        if (it->is_string())
            settings.displayName = it->get<std::string>();
        else
            complain(file, "$.displayName", "should be a text, not " + SettingsFile::shown(*it), "the login name is shown");
    }
    return settings;
}

}
