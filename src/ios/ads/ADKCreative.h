#pragma once

#include "ios/UIImage.h"
#include "ios/ads/ADKError.h"
#include "ios/ads/ADKSettings.h"

#include <string>
#include <variant>

namespace ios {

// A house advertisement's picture as a load finds it: the picture and the
// game it advertises, or why there is none. Reading the picture is safe on
// any thread.
struct ADKCreative {
    UIImagePtr image;
    std::string game;

    // What the unit shows at that size under the settings.
    static std::variant<ADKCreative, ADKError> find(const ADKSettings& settings, ADKSettings::Format format,
                                                     const std::string& unitId, CGSize size);
};

}
