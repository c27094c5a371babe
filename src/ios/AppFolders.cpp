#include "ios/AppFolders.h"

#include "runtime/player/AssetsRoot.h"

#include <cstdlib>
#include <mutex>

namespace ios {

namespace {

std::mutex foldersMutex;
std::filesystem::path assetsFolder;

std::filesystem::path xdgFolder(const char* variable, const char* fallback)
{
    const char* value = std::getenv(variable);
    // The XDG rules ignore a relative path.
    if (value && *value && std::filesystem::path(value).is_absolute())
        return std::filesystem::path(value) / "trandle";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / fallback / "trandle";
}

}

std::filesystem::path AppFolders::configHome() { return xdgFolder("XDG_CONFIG_HOME", ".config"); }

std::filesystem::path AppFolders::dataHome() { return xdgFolder("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path AppFolders::assets()
{
    std::lock_guard lock(foldersMutex);
    if (!assetsFolder.empty())
        return assetsFolder;
    return runtime::assetsRoot();
}

std::filesystem::path AppFolders::settingsFile(const std::filesystem::path& relative)
{
    std::filesystem::path own = configHome() / relative;
    std::error_code ec;
    if (std::filesystem::exists(own, ec))
        return own;
    return assets() / relative;
}

void AppFolders::setAssets(std::filesystem::path folder)
{
    std::lock_guard lock(foldersMutex);
    assetsFolder = std::move(folder);
}

}
