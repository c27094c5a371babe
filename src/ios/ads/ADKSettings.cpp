#include "ios/ads/ADKSettings.h"

#include "ios/AppFolders.h"
#include "runtime/script/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <mutex>
#include <sstream>

namespace ios {

namespace {

std::mutex settingsMutex;
std::optional<ADKSettings> installedSettings;

// The shapes of the full-screen pictures the catalogue holds, in points.
struct Shape {
    int width;
    int height;
};
constexpr Shape fullScreenShapes[] = { { 480, 320 }, { 1024, 768 } };

// FNV-1a: a fixed spread of identifiers over the games, the same on every
// machine and every run.
uint32_t spread(const std::string& text)
{
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

std::optional<nlohmann::json> readJson(const std::filesystem::path& file, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        auto json = nlohmann::json::parse(text.str());
        if (!json.is_object()) {
            error = file.string() + ": must hold one JSON object";
            return std::nullopt;
        }
        return json;
    } catch (const nlohmann::json::parse_error& e) {
        error = file.string() + ": not valid JSON (" + e.what() + ")";
        return std::nullopt;
    }
}

std::optional<ADKSettings::Fill> readFill(const nlohmann::json& value)
{
    if (value == "fill")
        return ADKSettings::Fill::Fill;
    if (value == "fail")
        return ADKSettings::Fill::Fail;
    return std::nullopt;
}

}

std::optional<ADKSettings> ADKSettings::load(const std::filesystem::path& adsFolder,
                                             const std::filesystem::path& userFile, std::string& error)
{
    ADKSettings settings;
    settings.m_folder = adsFolder;

    // Reads the fill settings of one file onto the settings so far.
    auto apply = [&](const std::filesystem::path& file, const nlohmann::json& json, bool catalogue) {
        for (const auto& [key, value] : json.items()) {
            if (key == "houseAds" && catalogue) {
                if (!value.is_array()) {
                    error = file.string() + ": \"houseAds\" must be a list of game folders";
                    return false;
                }
                for (const auto& name : value) {
                    // A game is a folder beside the catalogue, never a path.
                    if (!name.is_string() || name.get<std::string>().empty()
                        || name.get<std::string>().find_first_of("/\\") != std::string::npos
                        || name == "." || name == "..") {
                        error = file.string() + ": \"houseAds\" holds " + name.dump() + ", which is no game folder name";
                        return false;
                    }
                    settings.m_houseAds.push_back(name.get<std::string>());
                }
            } else if (key == "banner" || key == "fullScreen") {
                auto fill = readFill(value);
                if (!fill) {
                    error = file.string() + ": \"" + key + "\" must be \"fill\" or \"fail\", not " + value.dump();
                    return false;
                }
                (key == "banner" ? settings.m_banner : settings.m_fullScreen) = *fill;
            } else if (key == "units") {
                if (!value.is_object()) {
                    error = file.string() + ": \"units\" must map unit identifiers to \"fill\" or \"fail\"";
                    return false;
                }
                for (const auto& [unit, unitValue] : value.items()) {
                    auto fill = readFill(unitValue);
                    if (!fill) {
                        error = file.string() + ": unit \"" + unit + "\" must be \"fill\" or \"fail\", not " + unitValue.dump();
                        return false;
                    }
                    settings.m_units[unit] = *fill;
                }
            } else {
                error = file.string() + ": unknown setting \"" + key + "\" (known: "
                    + (catalogue ? "houseAds, " : "") + "banner, fullScreen, units)";
                return false;
            }
        }
        return true;
    };

    std::filesystem::path catalogue = adsFolder / "ads.json";
    auto defaults = readJson(catalogue, error);
    if (!defaults || !apply(catalogue, *defaults, true))
        return std::nullopt;
    std::error_code ec;
    if (!userFile.empty() && std::filesystem::exists(userFile, ec)) {
        auto user = readJson(userFile, error);
        if (!user || !apply(userFile, *user, false))
            return std::nullopt;
    }
    return settings;
}

ADKSettings ADKSettings::current()
{
    {
        std::lock_guard lock(settingsMutex);
        if (installedSettings)
            return *installedSettings;
    }
    std::string error;
    std::filesystem::path ads = AppFolders::assets() / "ads";
    if (auto settings = load(ads, AppFolders::configHome() / "ads.json", error))
        return *settings;
    runtime::trace("advertisements: " + error);
    // The user's file is at fault when the defaults alone load.
    std::string defaultsError;
    if (auto defaults = load(ads, {}, defaultsError)) {
        runtime::trace("advertisements: using the default settings of " + (ads / "ads.json").string());
        return *defaults;
    }
    return ADKSettings();
}

void ADKSettings::setCurrent(std::optional<ADKSettings> settings)
{
    std::lock_guard lock(settingsMutex);
    installedSettings = std::move(settings);
}

bool ADKSettings::fills(Format format, const std::string& unitId) const
{
    if (auto it = m_units.find(unitId); it != m_units.end())
        return it->second == Fill::Fill;
    return (format == Format::Banner ? m_banner : m_fullScreen) == Fill::Fill;
}

std::optional<std::filesystem::path> ADKSettings::creative(Format format, const std::string& unitId,
                                                           double width, double height) const
{
    if (unitId.empty() || m_houseAds.empty() || !(width > 0) || !(height > 0))
        return std::nullopt;
    std::filesystem::path game = m_folder / m_houseAds[spread(unitId) % m_houseAds.size()];
    std::string name;
    if (format == Format::Banner) {
        name = "banner-" + std::to_string(std::lround(width)) + "x" + std::to_string(std::lround(height)) + ".png";
    } else {
        // The picture whose shape is nearest the screen's.
        const Shape* best = nullptr;
        double bestDistance = 0;
        for (const Shape& shape : fullScreenShapes) {
            double distance = std::abs(std::log((width / height) / (static_cast<double>(shape.width) / shape.height)));
            if (!best || distance < bestDistance) {
                best = &shape;
                bestDistance = distance;
            }
        }
        name = "fullscreen-" + std::to_string(best->width) + "x" + std::to_string(best->height) + ".png";
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(game / name, ec))
        return std::nullopt;
    return game / name;
}

}
