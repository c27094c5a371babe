#pragma once

#include "app/Device.h"
#include "app/Platform.h"
#include "runtime/script/Result.h"

#include <cairo.h>

#include <memory>
#include <string>

struct SDL_Cursor;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace app {

// The SDL2 window: the device's landscape screen, scaled to fit the desktop
// and resizable, with the screen kept in shape inside it. Keys become the
// runtime's key codes; focus changes are reported for activation.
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
    void present(const runtime::Stage& stage, const runtime::Renderer& renderer) override;
    void setCursor(Cursor cursor) override;
    void wait(double ms) override;

private:
    explicit SdlWindowPlatform(const Device& device) : m_device(device) { }
    // Places the screen in the window's drawable area and makes the
    // surfaces match its size.
    void layout();
    // A window position (in the window system's units) in screen points.
    void toScreen(int windowX, int windowY, double& x, double& y) const;

    Device m_device;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    cairo_surface_t* m_surface = nullptr;
    SDL_Cursor* m_arrow = nullptr;
    SDL_Cursor* m_hand = nullptr;
    Cursor m_cursor = Cursor::Arrow;
    ScreenRect m_screen;
    int m_drawableWidth = 0;
    int m_drawableHeight = 0;
};

}
