#pragma once

#include "runtime/script/Result.h"

#include <filesystem>
#include <optional>
#include <string>

// The game's settings: the address of the game portal's page, which the
// sponsor splash and visitSite open. The defaults come from
// assets/game/settings.json (written by tools/make_game_settings); the
// user's settings.json in the config folder (ios::AppFolders) overrides
// them key by key.
//
// A settings file is a JSON object with only known keys:
//     { "portal": "https://play.trandle.example/" }
// The portal must be an http or https address.
class GameSettings {
public:
    static GameSettings& current();

    // Reads the defaults, then the user's file when there is one. A fault
    // in the defaults (a broken install) is the result, and nothing
    // changes. A fault in the user's file is said in one log line naming
    // the file and the fault, and the defaults serve.
    runtime::Result<void> load(const std::filesystem::path& defaults);
    // Reads one file over the current values; on a fault nothing changes
    // and the result names the file and what is wrong.
    runtime::Result<void> loadFile(const std::filesystem::path& file);

    // The user's settings file, whether it exists or not; none without a
    // config folder.
    static std::optional<std::filesystem::path> userFile();

    // Empty until settings are loaded.
    const std::string& portal() const { return m_portal; }
    void setPortal(std::string portal) { m_portal = std::move(portal); }

private:
    std::string m_portal;
};
