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

    cairo_rectangle_t screen { 0, 0, static_cast<double>(screenWidth), static_cast<double>(screenHeight) };
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &screen);
    cairo_t* cr = cairo_create(recording);
    cairo_scale(cr, pixelsPerPoint, pixelsPerPoint);
    draw(cr, width, height, pixelsPerPoint);
    cairo_destroy(cr);
    double inkX = 0, inkY = 0, inkWidth = 0, inkHeight = 0;
    cairo_recording_surface_ink_extents(recording, &inkX, &inkY, &inkWidth, &inkHeight);
    runtime::PixelRect box;
    if (inkWidth > 0 && inkHeight > 0) {
        int left = std::clamp(static_cast<int>(std::floor(inkX)), 0, screenWidth);
        int top = std::clamp(static_cast<int>(std::floor(inkY)), 0, screenHeight);
        int right = std::clamp(static_cast<int>(std::ceil(inkX + inkWidth)), 0, screenWidth);
        int bottom = std::clamp(static_cast<int>(std::ceil(inkY + inkHeight)), 0, screenHeight);
        box = { left, top, right - left, bottom - top };
    }
    cairo_surface_t* pixels = nullptr;
    if (!box.empty()) {
        // The surface of the time before last is reused when it fits: most
        // frames leave ink in the same box.
        if (m_spare && cairo_image_surface_get_width(m_spare) == box.width && cairo_image_surface_get_height(m_spare) == box.height) {
            pixels = m_spare;
            m_spare = nullptr;
        } else {
            pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
        }
        cairo_t* paint = cairo_create(pixels);
        cairo_set_source_surface(paint, recording, -box.x, -box.y);
        cairo_set_operator(paint, CAIRO_OPERATOR_SOURCE);
        cairo_paint(paint);
        cairo_destroy(paint);
        cairo_surface_flush(pixels);
    }
    cairo_surface_destroy(recording);

    std::vector<runtime::Rect> changed;
    if (screenWidth != m_screenWidth || screenHeight != m_screenHeight) {
        changed.push_back({ 0, 0, width, height });
    } else {
        // The pixel of a picture at a screen pixel; clear outside its box.
        auto at = [](cairo_surface_t* picture, const runtime::PixelRect& in, int x, int y) -> uint32_t {
            if (!picture || x < in.x || y < in.y || x >= in.x + in.width || y >= in.y + in.height)
                return 0;
            auto* row = cairo_image_surface_get_data(picture) + (y - in.y) * cairo_image_surface_get_stride(picture);
            return reinterpret_cast<const uint32_t*>(row)[x - in.x];
        };
        int left = std::min(box.empty() ? screenWidth : box.x, m_box.empty() ? screenWidth : m_box.x);
        int top = std::min(box.empty() ? screenHeight : box.y, m_box.empty() ? screenHeight : m_box.y);
        int right = std::max(box.empty() ? 0 : box.x + box.width, m_box.empty() ? 0 : m_box.x + m_box.width);
        int bottom = std::max(box.empty() ? 0 : box.y + box.height, m_box.empty() ? 0 : m_box.y + m_box.height);
        int changedLeft = screenWidth, changedTop = screenHeight, changedRight = 0, changedBottom = 0;
        const bool sameBox = box == m_box && pixels && m_pixels;
        for (int y = top; y < bottom; ++y) {
            // Most frames leave ink where they did before: a row that reads
            // the same is passed over whole.
            if (sameBox) {
                const auto* now = cairo_image_surface_get_data(pixels) + (y - box.y) * cairo_image_surface_get_stride(pixels);
                const auto* then = cairo_image_surface_get_data(m_pixels) + (y - box.y) * cairo_image_surface_get_stride(m_pixels);
                if (std::memcmp(now, then, static_cast<size_t>(box.width) * 4) == 0)
                    continue;
            }
            for (int x = left; x < right; ++x) {
                if (at(pixels, box, x, y) == at(m_pixels, m_box, x, y))
                    continue;
                changedLeft = std::min(changedLeft, x);
                changedRight = std::max(changedRight, x + 1);
                changedTop = std::min(changedTop, y);
                changedBottom = std::max(changedBottom, y + 1);
            }
        }
        if (changedLeft < changedRight && changedTop < changedBottom) {
            changed.push_back({ changedLeft / pixelsPerPoint, changedTop / pixelsPerPoint,
                                (changedRight - changedLeft) / pixelsPerPoint, (changedBottom - changedTop) / pixelsPerPoint });
        }
    }
    if (m_spare)
        cairo_surface_destroy(m_spare);
    m_spare = m_pixels;
    m_pixels = pixels;
    m_box = box;
    m_screenWidth = screenWidth;
    m_screenHeight = screenHeight;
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
