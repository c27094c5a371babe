#include "app/SdlWindowPlatform.h"

#include "app/KeyCodes.h"
#include "app/LibraryNoise.h"
#include "runtime/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace app {

runtime::Result<std::unique_ptr<SdlWindowPlatform>> SdlWindowPlatform::open(const Device& device)
{
    // Without a display SDL would quietly fall back to an invisible
    // off-screen window (or print a display library's complaint), so look
    // for one first. SDL_VIDEODRIVER lets a user choose a driver anyway.
    bool chosenDriver = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!chosenDriver && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return runtime::Failure { "no display to open a window on" };
    // A display that is named but gone makes the display libraries print
    // their own lines while SDL tries each driver; the game's one line
    // below says what matters.
    if (withoutLibraryNoise([] { return SDL_InitSubSystem(SDL_INIT_VIDEO); }) != 0)
        return runtime::Failure { std::string("cannot open a window: ") + SDL_GetError() };
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    std::unique_ptr<SdlWindowPlatform> platform(new SdlWindowPlatform(device));
    if (!chosenDriver && (driver == "offscreen" || driver == "dummy"))
        return runtime::Failure { "no display to open a window on" };

    SDL_Rect usable { 0, 0, device.width, device.height };
    SDL_GetDisplayUsableBounds(0, &usable);
    double scale = windowScale(device.width, device.height, usable.w, usable.h);
    platform->m_window = SDL_CreateWindow("Trandle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        static_cast<int>(device.width * scale), static_cast<int>(device.height * scale),
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!platform->m_window)
        return runtime::Failure { std::string("cannot open a window: ") + SDL_GetError() };
    platform->m_renderer = SDL_CreateRenderer(platform->m_window, -1, SDL_RENDERER_ACCELERATED);
    if (!platform->m_renderer)
        platform->m_renderer = SDL_CreateRenderer(platform->m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!platform->m_renderer)
        return runtime::Failure { std::string("cannot draw in the window: ") + SDL_GetError() };
    SDL_SetWindowMinimumSize(platform->m_window, device.width / 4, device.height / 4);
    platform->m_arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    platform->m_hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    platform->layout();
    return platform;
}

SdlWindowPlatform::~SdlWindowPlatform()
{
    if (m_surface)
        cairo_surface_destroy(m_surface);
    if (m_texture)
        SDL_DestroyTexture(m_texture);
    if (m_hand)
        SDL_FreeCursor(m_hand);
    if (m_arrow)
        SDL_FreeCursor(m_arrow);
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowPlatform::layout()
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    if (width == m_drawableWidth && height == m_drawableHeight && m_surface)
        return;
    m_drawableWidth = width;
    m_drawableHeight = height;
    m_screen = screenInWindow(m_device.width, m_device.height, width, height);

    if (m_texture)
        SDL_DestroyTexture(m_texture);
    if (m_surface)
        cairo_surface_destroy(m_surface);
    // Cairo's ARGB32 is a native-endian 32-bit word, which SDL calls
    // ARGB8888; the surface goes to the texture without conversion.
    m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
        std::max(m_screen.width, 1), std::max(m_screen.height, 1));
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(m_screen.width, 1), std::max(m_screen.height, 1));
}

void SdlWindowPlatform::toScreen(int windowX, int windowY, double& x, double& y) const
{
    // On high-density displays the drawable has more pixels than the
    // window has points.
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    double px = windowX * static_cast<double>(m_drawableWidth) / std::max(windowWidth, 1);
    double py = windowY * static_cast<double>(m_drawableHeight) / std::max(windowHeight, 1);
    x = (px - m_screen.x) / pixelsPerPoint();
    y = (py - m_screen.y) / pixelsPerPoint();
}

double SdlWindowPlatform::pixelsPerPoint() const
{
    return m_screen.width > 0 && m_device.width > 0 ? static_cast<double>(m_screen.width) / m_device.width : 1;
}

void SdlWindowPlatform::pollEvents(std::vector<PlatformEvent>& events)
{
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        PlatformEvent out;
        switch (e.type) {
        case SDL_QUIT:
            out.kind = PlatformEvent::Kind::Quit;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT)
                continue;
            out.kind = e.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::Kind::PointerDown : PlatformEvent::Kind::PointerUp;
            toScreen(e.button.x, e.button.y, out.x, out.y);
            break;
        case SDL_MOUSEMOTION:
            out.kind = PlatformEvent::Kind::PointerMove;
            toScreen(e.motion.x, e.motion.y, out.x, out.y);
            break;
        case SDL_MOUSEWHEEL: {
            out.kind = PlatformEvent::Kind::PointerWheel;
            double flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
            out.wheelX = e.wheel.x * flip;
            out.wheelY = e.wheel.y * flip;
            int windowX = 0, windowY = 0;
            SDL_GetMouseState(&windowX, &windowY);
            toScreen(windowX, windowY, out.x, out.y);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.keyCode = runtimeKeyCode(e.key.keysym.sym);
            if (!out.keyCode)
                continue;
            out.kind = e.type == SDL_KEYDOWN ? PlatformEvent::Kind::KeyDown : PlatformEvent::Kind::KeyUp;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                out.kind = PlatformEvent::Kind::FocusGained;
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                out.kind = PlatformEvent::Kind::FocusLost;
            else
                continue;
            break;
        default:
            continue;
        }
        events.push_back(out);
    }
}

void SdlWindowPlatform::present(const runtime::Stage& stage, const runtime::Renderer& renderer)
{
    layout();
    cairo_t* cr = cairo_create(m_surface);
    renderer.render(stage, cr, m_screen.width, m_screen.height);
    cairo_destroy(cr);
    cairo_surface_flush(m_surface);
    SDL_UpdateTexture(m_texture, nullptr, cairo_image_surface_get_data(m_surface), cairo_image_surface_get_stride(m_surface));

    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    SDL_Rect target { m_screen.x, m_screen.y, m_screen.width, m_screen.height };
    SDL_RenderCopy(m_renderer, m_texture, nullptr, &target);
    SDL_RenderPresent(m_renderer);
}

void SdlWindowPlatform::setCursor(Cursor cursor)
{
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    SDL_Cursor* shown = cursor == Cursor::Hand ? m_hand : m_arrow;
    if (shown)
        SDL_SetCursor(shown);
}

void SdlWindowPlatform::wait(double ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

}
