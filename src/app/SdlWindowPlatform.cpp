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
    // The game draws in software, so SDL is kept from backing the window
    // surface with OpenGL: that would load the GL libraries (tens of
    // megabytes) only to copy the same pixels once more. Set before the
    // video starts, as older SDLs read it then; SDL_FRAMEBUFFER_ACCELERATION
    // in the environment still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
    SDL_SetWindowMinimumSize(platform->m_window, device.width / 4, device.height / 4);
    platform->layout();
    // A video driver without a window surface of its own (such as SDL2's
    // Wayland one) offers one only through OpenGL.
    if (!platform->m_windowSurface)
        return runtime::Failure { "cannot draw in the window: the " + driver
            + " video driver has no window surface without OpenGL (SDL_FRAMEBUFFER_ACCELERATION=1 allows it)" };
    platform->m_arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    platform->m_hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    return platform;
}

SdlWindowPlatform::~SdlWindowPlatform()
{
    releaseSurfaces();
    if (m_hand)
        SDL_FreeCursor(m_hand);
    if (m_arrow)
        SDL_FreeCursor(m_arrow);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowPlatform::releaseSurfaces()
{
    if (m_frame)
        SDL_FreeSurface(m_frame);
    m_frame = nullptr;
    if (m_surface)
        cairo_surface_destroy(m_surface);
    m_surface = nullptr;
}

void SdlWindowPlatform::layout()
{
    if (!m_windowSurfaceLost)
        return;
    releaseSurfaces();
    m_windowSurface = SDL_GetWindowSurface(m_window);
    if (!m_windowSurface)
        return;
    m_windowSurfaceLost = false;
    m_surfaceFresh = true;
    m_showAll = true;
    m_drawableWidth = m_windowSurface->w;
    m_drawableHeight = m_windowSurface->h;
    m_screen = screenInWindow(m_device.width, m_device.height, m_drawableWidth, m_drawableHeight);
    // The bars beside the screen stay black; the screen is drawn over.
    SDL_FillRect(m_windowSurface, nullptr, SDL_MapRGB(m_windowSurface->format, 0, 0, 0));
    if (m_screen.width <= 0 || m_screen.height <= 0)
        return;

    // Cairo's RGB24 and ARGB32 are native-endian 32-bit words, which SDL
    // calls RGB888 and ARGB8888: then cairo draws in the window surface
    // itself. Any other format (a 16-bit display, another channel order)
    // gets a drawing of its own that SDL converts as it copies.
    Uint32 format = m_windowSurface->format->format;
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
        auto* pixels = static_cast<unsigned char*>(m_windowSurface->pixels);
        m_surface = cairo_image_surface_create_for_data(pixels + m_screen.y * m_windowSurface->pitch + m_screen.x * 4,
            format == SDL_PIXELFORMAT_RGB888 ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
            m_screen.width, m_screen.height, m_windowSurface->pitch);
        return;
    }
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, m_screen.width, m_screen.height);
    m_frame = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(m_surface), m_screen.width, m_screen.height, 32,
        cairo_image_surface_get_stride(m_surface), SDL_PIXELFORMAT_RGB888);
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
            // A new size drops the window surface; uncovered parts of the
            // window need its pixels again.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                m_windowSurfaceLost = true;
            else if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
                m_showAll = true;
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
    // The screen's size is asked for before the frame is drawn.
    layout();
}

void SdlWindowPlatform::present(const runtime::Stage& stage, runtime::Renderer& renderer)
{
    layout();
    if (!m_surface || cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS)
        return;
    cairo_t* cr = cairo_create(m_surface);
    // The renderer repaints only what changed since the frame it drew last,
    // which a new window surface no longer holds: it repaints everything
    // after a change of size, and is told to at the same size.
    if (m_surfaceFresh && m_screen.width == m_drawnWidth && m_screen.height == m_drawnHeight)
        renderer.invalidate();
    std::vector<runtime::PixelRect> changed = renderer.renderChanged(stage, cr, m_screen.width, m_screen.height);
    cairo_destroy(cr);
    cairo_surface_flush(m_surface);
    m_surfaceFresh = false;
    m_drawnWidth = m_screen.width;
    m_drawnHeight = m_screen.height;
    if (m_showAll)
        changed = { runtime::PixelRect { 0, 0, m_screen.width, m_screen.height } };
    show(changed);
}

void SdlWindowPlatform::show(const std::vector<runtime::PixelRect>& changed)
{
    if (changed.empty())
        return;
    SDL_Rect screen { m_screen.x, m_screen.y, m_screen.width, m_screen.height };
    std::vector<SDL_Rect> rects;
    rects.reserve(changed.size());
    for (const runtime::PixelRect& r : changed) {
        SDL_Rect inWindow { m_screen.x + r.x, m_screen.y + r.y, r.width, r.height };
        SDL_Rect shown;
        if (!SDL_IntersectRect(&inWindow, &screen, &shown))
            continue;
        if (m_frame) {
            SDL_Rect source { shown.x - m_screen.x, shown.y - m_screen.y, shown.w, shown.h };
            SDL_BlitSurface(m_frame, &source, m_windowSurface, &shown);
        }
        rects.push_back(shown);
    }
    // Once the whole window is sent, the bars go with it.
    if (m_showAll)
        SDL_UpdateWindowSurface(m_window);
    else if (!rects.empty())
        SDL_UpdateWindowSurfaceRects(m_window, rects.data(), static_cast<int>(rects.size()));
    m_showAll = false;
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
