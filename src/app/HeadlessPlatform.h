#pragma once

#include "app/Platform.h"

namespace app {

// Runs the game without a window: no input, nothing shown, and the time
// between frames passes on the virtual clock without waiting.
class HeadlessPlatform final : public Platform {
public:
    // A screen of width by height pixels, pixelsPerPoint pixels a point.
    HeadlessPlatform(int width, int height, double pixelsPerPoint = 1)
        : m_width(width), m_height(height), m_pixelsPerPoint(pixelsPerPoint) { }

    void pollEvents(std::vector<PlatformEvent>&) override { }
    int screenWidth() const override { return m_width; }
    int screenHeight() const override { return m_height; }
    double pixelsPerPoint() const override { return m_pixelsPerPoint; }
    // Frames are only drawn when a picture is asked for, so a long headless
    // run costs no drawing.
    void present(const runtime::Stage&, const runtime::Renderer&) override { }
    void setCursor(Cursor) override { }
    void wait(double ms) override;

private:
    int m_width;
    int m_height;
    double m_pixelsPerPoint;
};

}
