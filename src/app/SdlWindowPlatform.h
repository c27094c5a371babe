#pragma once

#include "app/Device.h"
#include "app/Platform.h"
#include "runtime/render/PixelRect.h"
#include "runtime/script/Result.h"

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

struct SDL_Cursor;
struct SDL_Surface;
struct SDL_Window;

namespace app {

// The SDL2 window: the device's landscape screen, scaled to fit the desktop
// and resizable, with the screen kept in shape inside it between black
// bars. Keys become the runtime's key codes; focus changes are reported for
// activation. Cairo draws straight into SDL's window surface at the
// window's own pixel size, and only the pixels a frame changed are sent to
// the window; nothing of OpenGL is loaded.
class SdlWindowPlatform final : public Platform {
public:
    // Opens the window, or says why not: no display to open it on, or SDL
    // fails.
    static runtime::Result<std::unique_ptr<SdlWindowPlatform>> open(const Device& device);
    ~SdlWindowPlatform() override;

    void pollEvents(std::vector<PlatformEvent>& events) override;
    int screenWidth() const override { return m_screen.width; }
    int screenHeight() const override { return m_screen.height; }
    double pixelsPerPoint() const override;
    void present(const runtime::Stage& stage, runtime::Renderer& renderer) override;
    void setCursor(Cursor cursor) override;
    void wait(double ms) override;

    // The SDL window, for tests that resize it and read what it shows.
    SDL_Window* window() const { return m_window; }

private:
    explicit SdlWindowPlatform(const Device& device) : m_device(device) { }
    // Gets the window surface again when SDL has dropped it (after a
    // resize), places the screen in it and sets up cairo's surface for the
    // screen.
    void layout();
    void releaseSurfaces();
    // Sends the given rectangles of the screen to the window, copying them
    // into the window surface first when cairo drew elsewhere.
    void show(const std::vector<runtime::PixelRect>& changed);
    // A window position (in the window system's units) in screen points.
    void toScreen(int windowX, int windowY, double& x, double& y) const;

    Device m_device;
    SDL_Window* m_window = nullptr;
    // Owned by the window; SDL makes a new one after a resize.
    SDL_Surface* m_windowSurface = nullptr;
    bool m_windowSurfaceLost = true;
    // The screen's part of the window surface when its pixels are cairo's;
    // otherwise a surface of its own, which m_frame shows to SDL for
    // converting into the window surface's format.
    cairo_surface_t* m_surface = nullptr;
    SDL_Surface* m_frame = nullptr;
    // The surface holds no frame yet; the size the last frame was drawn at.
    bool m_surfaceFresh = true;
    int m_drawnWidth = 0;
    int m_drawnHeight = 0;
    // The whole window needs sending: a new surface, or the window system
    // lost what it showed.
    bool m_showAll = true;
    SDL_Cursor* m_arrow = nullptr;
    SDL_Cursor* m_hand = nullptr;
    Cursor m_cursor = Cursor::Arrow;
    ScreenRect m_screen;
    int m_drawableWidth = 0;
    int m_drawableHeight = 0;
};

}
