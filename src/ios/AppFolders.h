#pragma once

#include <filesystem>

namespace ios {

// Where the stand-in finds its files: settings in $XDG_CONFIG_HOME/trandle/,
// data it keeps in $XDG_DATA_HOME/trandle/ (each falling back to the usual
// folder under $HOME), and the shipped defaults and bundle images in the
// assets folder.
class AppFolders {
public:
    static std::filesystem::path configHome();
    static std::filesystem::path dataHome();

    // The assets folder: the one set last, else runtime::assetsRoot().
    static std::filesystem::path assets();
    static void setAssets(std::filesystem::path folder);
    // The application bundle's images: assets/bundle/.
    static std::filesystem::path bundle() { return assets() / "bundle"; }
    // A settings file by its path relative to both folders: the user's in
    // the config folder when there is one, else the default in assets.
    static std::filesystem::path settingsFile(const std::filesystem::path& relative);
};

}
