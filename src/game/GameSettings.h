#pragma once

#include <filesystem>
#include <string>

// The game's settings: the address of the game portal's page, which the
// sponsor splash and visitSite open. The defaults come from
// assets/game/settings.json (written by tools/make_game_settings); a user's $XDG_CONFIG_HOME/trandle/settings.json
// (~/.config when the variable is unset) overrides them key by key.
//
// A settings file is a JSON object with only known keys:
//     { "portal": "https://play.trandle.example/" }
// The portal must be an http or https address.
class GameSettings {
public:
    static GameSettings& current();

    // Reads the defaults, then the user's file when there is one. On a
    // fault nothing changes and error names the file and what is wrong.
    bool load(const std::filesystem::path& defaults, std::string& error);
    // Reads one file over the current values.
    bool loadFile(const std::filesystem::path& file, std::string& error);

    // The user's settings file, whether it exists or not.
    static std::filesystem::path userFile();

    // Empty until settings are loaded.
    const std::string& portal() const { return m_portal; }
    void setPortal(std::string portal) { m_portal = std::move(portal); }

private:
    std::string m_portal;
};
