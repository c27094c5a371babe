/*
 * Resolves one unit to a picture through checks in a fixed order: the identifier, then the
 * settings' fill rule, then the picture file for that size, then decoding. Each failure returns
 * its own error code.
 */
#include "ios/ads/ADKCreative.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace ios {

std::variant<ADKCreative, ADKError> ADKCreative::find(const ADKSettings& settings, ADKSettings::Format format,
                                                      const std::string& unitId, CGSize size)
{
    if (unitId.empty())
        return ADKError { ADKError::NoCreative, "no ad unit identifier" };
    if (!settings.fills(format, unitId))
        return ADKError { ADKError::NoFill, "no advertisement for unit " + unitId };
    auto path = settings.creative(format, unitId, size.width, size.height);
    if (!path)
        return ADKError { ADKError::NoCreative, "no advertisement of that size for unit " + unitId };
    std::ifstream in(*path, std::ios::binary);
    // The whole file is read into memory before decoding.
    std::vector<uint8_t> bytes { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    UIImagePtr image = UIImage::imageWithData(bytes);
    if (!image)
        return ADKError { ADKError::BadCreative, path->string() + ": not a PNG picture" };
    // The game is the picture's folder name, so games/puzzle/banner-320x50.png gives puzzle.
    return ADKCreative { std::move(image), path->parent_path().filename().string() };
}

}
