#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// The device the game pretends to run on: its landscape screen in points
// and the pixels per point of its display.
struct Device {
    std::string name;
    int width = 0;
    int height = 0;
    int pixelScale = 1;

    static Device phone() { return { "phone", 480, 320, 2 }; }
    static Device tablet() { return { "tablet", 1024, 768, 1 }; }
    static std::optional<Device> byName(std::string_view name);

    // The size of a picture of the whole screen in the device's pixels.
    int pixelWidth() const { return width * pixelScale; }
    int pixelHeight() const { return height * pixelScale; }
};

// A rectangle in window pixels.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The largest whole scale at which the screen fits the desktop's usable
// area, or a fraction below 1 when even the screen's own size does not fit.
double windowScale(int screenWidth, int screenHeight, int desktopWidth, int desktopHeight);

// Where the device screen shows in a window of the given size: as large as
// fits, keeping its shape, centred, with bars on the other axis.
ScreenRect screenInWindow(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

}
