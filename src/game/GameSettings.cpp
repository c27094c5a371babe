/*
 * Keeps one process-wide settings object and fills it from JSON files. load reads the bundled
 * defaults and then the user's file, each through loadFile, which checks every key and the portal
 * address before it changes anything.
 */
#include "game/GameSettings.h"

#include "ios/AppFolders.h"
#include "ios/SettingsFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>

GameSettings& GameSettings::current()
{
    // A function-local static, built on the first call, so every caller shares the one instance.
    static GameSettings settings;
    return settings;
}

std::optional<std::filesystem::path> GameSettings::userFile()
{
    return ios::AppFolders::userSettingsFile("settings.json");
}

namespace {

// Whether the address after its "scheme://" names a host: its authority
// (up to the path, query or fragment), without any user part, is not empty
// and does not start with the port.
bool namesAHost(const std::string& address)
{
    size_t start = address.find("://") + 3;
    size_t end = address.find_first_of("/?#", start);
    std::string authority = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (size_t at = authority.rfind('@'); at != std::string::npos)
        authority.erase(0, at + 1);
    return !authority.empty() && authority[0] != ':';
}

}

runtime::Result<void> GameSettings::load(const std::filesystem::path& defaults)
{
    // Working on a copy leaves *this unchanged when the defaults fail to load.
    GameSettings read = *this;
    if (auto loaded = read.loadFile(defaults); !loaded)
        return loaded;
    if (auto user = userFile(); user && ios::AppFolders::isTaken(*user)) {
        // The user's file counts whole or not at all.
        GameSettings withUser = read;
        if (auto loaded = withUser.loadFile(*user); loaded) {
            ios::SettingsFile::readCleanly(*user);
            read = std::move(withUser);
        } else {
            ios::SettingsFile::report(*user, loaded.error(), ios::SettingsFile::insteadUse(defaults));
        }
    }
    *this = std::move(read);
    return {};
}

runtime::Result<void> GameSettings::loadFile(const std::filesystem::path& file)
{
    using ios::SettingsFile;
    auto json = SettingsFile::readObject(file);
    if (!json)
        return json.error();
    // The new value is staged in a local, so a fault on any key leaves m_portal as it was. An
    // empty object keeps the current value.
    std::string portal = m_portal;
    for (const auto& [key, value] : json.value().items()) {
        std::string at = SettingsFile::member("$", key);
        if (key != "portal")
            return SettingsFile::fault(file, at, "unknown setting; the known one is \"portal\"");
        if (!value.is_string())
            return SettingsFile::fault(file, at, "must be a text, an http or https address, not " + SettingsFile::shown(value));
        std::string address = value.get<std::string>();
        bool web = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
        bool plain = std::none_of(address.begin(), address.end(), [](char c) {
            auto byte = static_cast<unsigned char>(c);
            return byte <= 0x20 || byte == 0x7f;
        });
        // The checks run in this order so that namesAHost only ever sees addresses with a web
        // prefix.
        if (!web || !plain || !namesAHost(address))
            return SettingsFile::fault(file, at, SettingsFile::shown(value) + " is not an http or https address");
        portal = std::move(address);
    }
    m_portal = std::move(portal);
    return {};
}
