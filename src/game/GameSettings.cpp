#include "game/GameSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

GameSettings& GameSettings::current()
{
    static GameSettings settings;
    return settings;
}

std::filesystem::path GameSettings::userFile()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    if (config && *config)
        base = config;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".config";
    else
        return {};
    return base / "trandle" / "settings.json";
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

bool GameSettings::load(const std::filesystem::path& defaults, std::string& error)
{
    GameSettings read = *this;
    if (!read.loadFile(defaults, error))
        return false;
    std::error_code ec;
    std::filesystem::path user = userFile();
    if (!user.empty() && std::filesystem::exists(user, ec) && !read.loadFile(user, error))
        return false;
    *this = read;
    return true;
}

bool GameSettings::loadFile(const std::filesystem::path& file, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = file.string() + ": is not a JSON object of settings";
        return false;
    }
    std::string portal = m_portal;
    for (const auto& [key, value] : json.items()) {
        if (key != "portal") {
            error = file.string() + ": unknown setting \"" + key + "\"; the known one is \"portal\"";
            return false;
        }
        if (!value.is_string()) {
            error = file.string() + ": portal: must be a text, an http or https address";
            return false;
        }
        std::string address = value.get<std::string>();
        bool web = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
        bool plain = std::none_of(address.begin(), address.end(), [](char c) {
            auto byte = static_cast<unsigned char>(c);
            return byte <= 0x20 || byte == 0x7f;
        });
        if (!web || !plain || !namesAHost(address)) {
            error = file.string() + ": portal: \"" + address + "\" is not an http or https address";
            return false;
        }
        portal = std::move(address);
    }
    m_portal = std::move(portal);
    return true;
}
