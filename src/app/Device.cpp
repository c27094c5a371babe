/*
 * Looks up the two built-in devices by name and sizes the device screen on a desktop. windowScale
 * picks a whole-number scale when the screen fits, and screenInWindow places a centred rectangle
 * that keeps the screen's shape.
 */
#include "app/Device.h"

#include <algorithm>
#include <cmath>

namespace app {

std::optional<Device> Device::byName(std::string_view name)
{
    if (name == "phone")
        return phone();
    if (name == "tablet")
        return tablet();
    return std::nullopt;
}

double windowScale(int screenWidth, int screenHeight, int desktopWidth, int desktopHeight)
{
    if (screenWidth <= 0 || screenHeight <= 0 || desktopWidth <= 0 || desktopHeight <= 0)
        return 1;
    // For example, a 480x320 screen on a 1920x1080 desktop gives min(4, 3.375) = 3.375, which
    // floors to 3; on a 400x300 desktop, 0.833 stays as it is.
    double fit = std::min(static_cast<double>(desktopWidth) / screenWidth, static_cast<double>(desktopHeight) / screenHeight);
    // Whole scales keep every point the same number of pixels wide.
    return fit >= 1 ? std::floor(fit) : fit;
}

ScreenRect screenInWindow(int screenWidth, int screenHeight, int windowWidth, int windowHeight)
{
    if (screenWidth <= 0 || screenHeight <= 0 || windowWidth <= 0 || windowHeight <= 0)
        return { 0, 0, std::max(windowWidth, 0), std::max(windowHeight, 0) };
    // For example, 480x320 in a 1000x500 window gives a scale of min(2.083, 1.5625) = 1.5625, so a
    // 750x500 rectangle at x 125, y 0. The clamps keep each side between 1 pixel and the window's
    // size.
    double scale = std::min(static_cast<double>(windowWidth) / screenWidth, static_cast<double>(windowHeight) / screenHeight);
    int width = std::clamp(static_cast<int>(std::lround(screenWidth * scale)), 1, windowWidth);
    int height = std::clamp(static_cast<int>(std::lround(screenHeight * scale)), 1, windowHeight);
    return { (windowWidth - width) / 2, (windowHeight - height) / 2, width, height };
}

}
