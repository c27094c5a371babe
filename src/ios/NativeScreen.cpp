#include "ios/NativeScreen.h"

#include "ios/UIApplication.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace ios {

void NativeScreen::connect(runtime::Player& player, runtime::Renderer& renderer)
{
    renderer.setOverlay(std::make_shared<NativeScreen>());
    player.setPointerHook(&NativeScreen::handlePointer);
    player.setKeyFilter(&NativeScreen::letsKeyThrough);
}

NativeScreen::~NativeScreen()
{
    if (m_pixels)
        cairo_surface_destroy(m_pixels);
    if (m_spare)
        cairo_surface_destroy(m_spare);
}

bool NativeScreen::showsStage() const
{
    auto* app = UIApplication::sharedApplication();
    return !app || app->showsStage();
}

void NativeScreen::draw(cairo_t* cr, double, double, double)
{
    if (auto* app = UIApplication::sharedApplication())
        app->drawViews(cr);
}

std::vector<runtime::Rect> NativeScreen::changedAreas(double width, double height, double pixelsPerPoint)
{
    int screenWidth = static_cast<int>(std::ceil(width * pixelsPerPoint));
    int screenHeight = static_cast<int>(std::ceil(height * pixelsPerPoint));
    if (!(screenWidth > 0 && screenHeight > 0 && pixelsPerPoint > 0))
        return {};

    // The views drawn on a clear picture of the screen. The picture of the
    // time before last is reused: a fresh one costs more than clearing.
    bool sameSize = m_pixels && cairo_image_surface_get_width(m_pixels) == screenWidth
        && cairo_image_surface_get_height(m_pixels) == screenHeight;
    if (!sameSize || !m_spare) {
        if (m_spare)
            cairo_surface_destroy(m_spare);
        m_spare = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, screenWidth, screenHeight);
    }
    cairo_surface_t* pixels = m_spare;
    m_spare = nullptr;
    cairo_t* cr = cairo_create(pixels);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_scale(cr, pixelsPerPoint, pixelsPerPoint);
    draw(cr, width, height, pixelsPerPoint);
    cairo_destroy(cr);
    cairo_surface_flush(pixels);

    std::vector<runtime::Rect> changed;
    if (!sameSize) {
        changed.push_back({ 0, 0, width, height });
    } else {
        // The box of the pixels that differ from the last picture's: rows
        // that read the same are passed over whole.
        const int stride = cairo_image_surface_get_stride(pixels);
        const unsigned char* now = cairo_image_surface_get_data(pixels);
        const unsigned char* then = cairo_image_surface_get_data(m_pixels);
        int left = screenWidth, top = screenHeight, right = 0, bottom = 0;
        for (int y = 0; y < screenHeight; ++y) {
            const auto* rowNow = reinterpret_cast<const uint32_t*>(now + static_cast<size_t>(y) * stride);
            const auto* rowThen = reinterpret_cast<const uint32_t*>(then + static_cast<size_t>(y) * stride);
            if (std::memcmp(rowNow, rowThen, static_cast<size_t>(screenWidth) * 4) == 0)
                continue;
            top = std::min(top, y);
            bottom = y + 1;
            int first = 0;
            while (rowNow[first] == rowThen[first])
                ++first;
            int last = screenWidth - 1;
            while (rowNow[last] == rowThen[last])
                --last;
            left = std::min(left, first);
            right = std::max(right, last + 1);
        }
        if (left < right && top < bottom) {
            changed.push_back({ left / pixelsPerPoint, top / pixelsPerPoint, (right - left) / pixelsPerPoint,
                                (bottom - top) / pixelsPerPoint });
        }
    }
    if (m_pixels && sameSize)
        m_spare = m_pixels;
    else if (m_pixels)
        cairo_surface_destroy(m_pixels);
    m_pixels = pixels;
    return changed;
}

bool NativeScreen::handlePointer(const runtime::PointerInput& input)
{
    auto* app = UIApplication::sharedApplication();
    if (!app)
        return false;
    CGPoint point { input.x, input.y };
    switch (input.kind) {
    case runtime::PointerInput::Kind::Down:
        return app->pointerDown(point);
    case runtime::PointerInput::Kind::Move:
        if (!app->isPressTaken())
            return false;
        app->pointerMoved(point);
        return true;
    case runtime::PointerInput::Kind::Up: {
        bool taken = app->isPressTaken();
        app->pointerUp(point);
        return taken;
    }
    case runtime::PointerInput::Kind::Wheel:
        return app->wheel(point, input.wheelX, input.wheelY);
    }
    return false;
}

bool NativeScreen::letsKeyThrough(uint32_t, bool)
{
    auto* app = UIApplication::sharedApplication();
    return !app || app->keysReachStage();
}

}
