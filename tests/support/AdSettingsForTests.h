#pragma once

#include "ios/ads/ADKSettings.h"

#include <filesystem>
#include <string>

// The advertising client's settings for tests: the shipped catalogue in
// assets/ads, and the settings folder that makes the full-screen unit fail
// (tests/support/config/full-screen-ad-fails, usable as XDG_CONFIG_HOME),
// so no advertisement covers the game unless a test asks for one.
namespace ad_settings_for_tests {

inline std::filesystem::path catalogue()
{
    return std::filesystem::path(TRANDLE_SOURCE_DIR) / "assets" / "ads";
}

inline std::filesystem::path fullScreenFailsConfigHome()
{
    return std::filesystem::path(TRANDLE_SOURCE_DIR) / "tests" / "support" / "config" / "full-screen-ad-fails";
}

// Banners fill, full-screen advertisements fail.
inline void useFullScreenFailing()
{
    ios::ADKSettings::setCurrent(ios::ADKSettings::load(catalogue(), fullScreenFailsConfigHome() / "trandle" / "ads.json").value());
}

// The shipped defaults: both fill.
inline void useShippedDefaults()
{
    ios::ADKSettings::setCurrent(ios::ADKSettings::load(catalogue(), {}).value());
}

}
