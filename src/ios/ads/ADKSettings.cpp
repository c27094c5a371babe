/*
 * Holds the advertisement rules: which game folders supply house advertisements, whether banner
 * and full-screen loads fill, and overrides for each unit. load applies the catalogue ads.json
 * from the ads folder and then an optional user file onto one settings object, and stops at the
 * first fault. current returns the settings installed with setCurrent if there are any. Otherwise
 * it rereads the files on every call and falls back to the catalogue alone when the user file is
 * faulty. fills and creative answer a load: whether the unit fills, and which picture file it
 * gets.
 */
#include "ios/ads/ADKSettings.h"

#include "ios/AppFolders.h"
#include "ios/SettingsFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <mutex>

namespace ios {

namespace {

// The lock is held only to read or store installedSettings, never while files are read.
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

std::optional<ADKSettings::Fill> readFill(const nlohmann::json& value)
{
    // Only these two exact strings are accepted; any other value, of whatever JSON type, makes the
    // caller report a fault.
    if (value == "fill")
        return ADKSettings::Fill::Fill;
    if (value == "fail")
        return ADKSettings::Fill::Fail;
    return std::nullopt;
}

}

runtime::Result<ADKSettings> ADKSettings::load(const std::filesystem::path& adsFolder, const std::filesystem::path& userFile)
{
    ADKSettings settings;
    settings.m_folder = adsFolder;

    // Reads the fill settings of one file onto the settings so far.
    auto apply = [&](const std::filesystem::path& file, const nlohmann::json& json, bool catalogue) -> runtime::Result<void> {
        // Keys apply in the order the file gives them. The later file overrides banner, fullScreen
        // and matching unit entries of the earlier one, while houseAds entries are appended.
        for (const auto& [key, value] : json.items()) {
            std::string at = SettingsFile::member("$", key);
            // houseAds is accepted only from the catalogue. In the user file it falls through to
            // the unknown-setting fault, whose list of known keys then leaves houseAds out.
            if (key == "houseAds" && catalogue) {
                if (!value.is_array())
                    return SettingsFile::fault(file, at, "must be a list of game folders, not " + SettingsFile::kind(value));
                for (size_t i = 0; i < value.size(); ++i) {
                    // Rejecting empty names, slashes, backslashes, "." and ".." keeps the folder
                    // joined to m_folder directly inside it; ../other fails on its slash.
                    const auto& name = value[i];
                    // A game is a folder beside the catalogue, never a path.
                    if (!name.is_string() || name.get<std::string>().empty()
                        || name.get<std::string>().find_first_of("/\\") != std::string::npos
                        || name == "." || name == "..")
                        return SettingsFile::fault(file, SettingsFile::element(at, i), SettingsFile::shown(name) + " is no game folder name");
                    settings.m_houseAds.push_back(name.get<std::string>());
                }
            } else if (key == "banner" || key == "fullScreen") {
                auto fill = readFill(value);
                if (!fill)
                    return SettingsFile::fault(file, at, "must be \"fill\" or \"fail\", not " + SettingsFile::shown(value));
                (key == "banner" ? settings.m_banner : settings.m_fullScreen) = *fill;
            } else if (key == "units") {
                if (!value.is_object())
                    return SettingsFile::fault(file, at, "must map unit identifiers to \"fill\" or \"fail\", not " + SettingsFile::kind(value));
                for (const auto& [unit, unitValue] : value.items()) {
                    auto fill = readFill(unitValue);
                    if (!fill)
                        return SettingsFile::fault(file, SettingsFile::member(at, unit),
                                                   "must be \"fill\" or \"fail\", not " + SettingsFile::shown(unitValue));
                    // A unit also listed in the catalogue takes the user file's value, since that
                    // file is applied second.
                    settings.m_units[unit] = *fill;
                }
            } else {
                return SettingsFile::fault(file, at, std::string("unknown setting (known: ") + (catalogue ? "houseAds, " : "")
                                                         + "banner, fullScreen, units)");
            }
        }
        return {};
    };

    // The catalogue comes first, with catalogue set. An empty userFile is skipped, so load(ads,
    // {}) reads the catalogue alone.
    for (auto [file, catalogue] : { std::pair { adsFolder / "ads.json", true }, std::pair { userFile, false } }) {
        if (file.empty())
            continue;
        auto json = SettingsFile::readObject(file);
        if (!json)
            return json.error();
        if (auto applied = apply(file, json.value(), catalogue); !applied)
            return applied.error();
    }
    return settings;
}

// Installed settings win and are returned as a copy; a call with none installed reads the files
// afresh.
ADKSettings ADKSettings::current()
{
    {
        std::lock_guard lock(settingsMutex);
        if (installedSettings)
            return *installedSettings;
    }
    std::filesystem::path ads = AppFolders::assets() / "ads";
    auto defaults = load(ads, {});
    // A faulty catalogue gives default-constructed settings for this call only; the next call
    // reads the files again.
    if (!defaults) {
        SettingsFile::report(ads / "ads.json", defaults.error(), "every advertisement fails");
        return ADKSettings();
    }
    SettingsFile::readCleanly(ads / "ads.json");
    auto user = AppFolders::userSettingsFile("ads.json");
    // When no user path is given or isTaken says no, the catalogue settings stand alone.
    if (!user || !AppFolders::isTaken(*user))
        return defaults.value();
    // The catalogue is parsed a second time here, because the user values are applied onto a fresh
    // catalogue load.
    auto both = load(ads, *user);
    if (!both) {
        SettingsFile::report(*user, both.error(), SettingsFile::insteadUse(ads / "ads.json"));
        return defaults.value();
    }
    SettingsFile::readCleanly(*user);
    return both.value();
}

// Passing nullopt makes current() read the files again.
void ADKSettings::setCurrent(std::optional<ADKSettings> settings)
{
    std::lock_guard lock(settingsMutex);
    installedSettings = std::move(settings);
}

bool ADKSettings::fills(Format format, const std::string& unitId) const
{
    // A unit entry overrides the format-wide rule in either direction: a unit set to fail fails
    // even when banner is fill.
    if (auto it = m_units.find(unitId); it != m_units.end())
        return it->second == Fill::Fill;
    return (format == Format::Banner ? m_banner : m_fullScreen) == Fill::Fill;
}

std::optional<std::filesystem::path> ADKSettings::creative(Format format, const std::string& unitId,
                                                           double width, double height) const
{
    // The negated comparisons also reject NaN sizes.
    if (unitId.empty() || m_houseAds.empty() || !(width > 0) || !(height > 0))
        return std::nullopt;
    // A given identifier always lands on the same game. With three games, a unit gets
    // m_houseAds[spread(unit) % 3] on every run and every machine.
    std::filesystem::path game = m_folder / m_houseAds[spread(unitId) % m_houseAds.size()];
    std::string name;
    if (format == Format::Banner) {
        // Banner pictures are named by the rounded request size: 320 by 50 gives
        // banner-320x50.png, and so does 320.4 by 50.
        name = "banner-" + std::to_string(std::lround(width)) + "x" + std::to_string(std::lround(height)) + ".png";
    } else {
        // The picture whose shape is nearest the screen's.
        const Shape* best = nullptr;
        double bestDistance = 0;
        for (const Shape& shape : fullScreenShapes) {
            // Aspect ratios are compared on a log scale, so wider and taller count alike. A 1136
            // by 640 screen has a ratio of about 1.78. That is about 0.17 from 480 by 320 and 0.29
            // from 1024 by 768, so it gets fullscreen-480x320.png. On a tie the earlier shape
            // stays, since the test is strict.
            double distance = std::abs(std::log((width / height) / (static_cast<double>(shape.width) / shape.height)));
            if (!best || distance < bestDistance) {
                best = &shape;
                bestDistance = distance;
            }
        }
        name = "fullscreen-" + std::to_string(best->width) + "x" + std::to_string(best->height) + ".png";
    }
    std::error_code ec;
    // An error from the check is held in ec and counts as no file, instead of throwing.
    if (!std::filesystem::is_regular_file(game / name, ec))
        return std::nullopt;
    return game / name;
}

}
