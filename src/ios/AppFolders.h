#pragma once

#include <filesystem>
#include <optional>

namespace ios {

// Where the program finds its files: settings in $XDG_CONFIG_HOME/trandle/,
// data it keeps in $XDG_DATA_HOME/trandle/, and the shipped defaults and
// bundle images in the assets folder. This is the one place that decides
// the user's folders; nothing else reads the variables.
//
// As the XDG base-directory rules say, a variable that is unset, empty or
// not an absolute path is ignored, and the folder under $HOME serves
// ($HOME/.config, $HOME/.local/share). Without an absolute HOME either
// there is no user folder: settings are the shipped defaults and nothing
// is written.
class AppFolders {
public:
    static std::optional<std::filesystem::path> configHome();
    static std::optional<std::filesystem::path> dataHome();

    // The assets folder: the one set last, else runtime::assetsRoot().
    static std::filesystem::path assets();
    static void setAssets(std::filesystem::path folder);
    // The application bundle's images: assets/bundle/.
    static std::filesystem::path bundle() { return assets() / "bundle"; }
    // The user's settings file by its path relative to the config folder,
    // whether it exists or not; none without a config folder.
    static std::optional<std::filesystem::path> userSettingsFile(const std::filesystem::path& relative);
    // A settings file by its path relative to both folders: the user's
    // when anything is at its place (even a broken link, so that reading
    // it names the fault), else the default in assets.
    static std::filesystem::path settingsFile(const std::filesystem::path& relative);
    // Whether anything, even a broken link, is at a path.
    static bool isTaken(const std::filesystem::path& path);
};

}
