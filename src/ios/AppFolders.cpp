/*
 * Works out the program's folders from the environment. configHome and dataHome both go through
 * xdgFolder, which takes an absolute XDG variable, else falls back under an absolute HOME, and
 * gives none when neither holds. settingsFile prefers the user's file under the config folder when
 * isTaken finds anything at that place, else the copy in assets. The assets folder is state shared
 * behind foldersMutex, and an empty path there means none was set.
 */
#include "ios/AppFolders.h"

#include "runtime/player/AssetsRoot.h"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace ios {

namespace {

std::mutex foldersMutex;
std::filesystem::path assetsFolder;

// An absolute path from the environment; the XDG rules ignore any other.
std::optional<std::filesystem::path> absoluteVariable(const char* variable)
{
    const char* value = std::getenv(variable);
    // A relative value such as "cfg" is refused here, so the caller falls back as if the variable
    // were unset.
    if (!value || !*value || !std::filesystem::path(value).is_absolute())
        return std::nullopt;
    return std::filesystem::path(value);
}

std::optional<std::filesystem::path> xdgFolder(const char* variable, const char* fallback)
{
    // With XDG_CONFIG_HOME=/x this gives /x/trandle; with it unset and HOME=/h it gives
    // /h/.config/trandle.
    if (auto folder = absoluteVariable(variable))
        return *folder / "trandle";
    if (auto home = absoluteVariable("HOME"))
        return *home / fallback / "trandle";
    return std::nullopt;
}

}

std::optional<std::filesystem::path> AppFolders::configHome() { return xdgFolder("XDG_CONFIG_HOME", ".config"); }

std::optional<std::filesystem::path> AppFolders::dataHome() { return xdgFolder("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path AppFolders::assets()
{
    std::lock_guard lock(foldersMutex);
    // Setting an empty path puts runtime::assetsRoot() back in use.
    if (!assetsFolder.empty())
        return assetsFolder;
    return runtime::assetsRoot();
}

std::optional<std::filesystem::path> AppFolders::userSettingsFile(const std::filesystem::path& relative)
{
    if (auto config = configHome())
        return *config / relative;
    return std::nullopt;
}

std::filesystem::path AppFolders::settingsFile(const std::filesystem::path& relative)
{
    if (auto own = userSettingsFile(relative); own && isTaken(*own))
        return *own;
    return assets() / relative;
}

bool AppFolders::isTaken(const std::filesystem::path& path)
{
    std::error_code ec;
    // symlink_status does not follow a link, so a dangling link still counts as present; an error
    // leaves a status that exists() reads as absent, so the result is false rather than a throw.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

void AppFolders::setAssets(std::filesystem::path folder)
{
    std::lock_guard lock(foldersMutex);
    assetsFolder = std::move(folder);
}

}
