#pragma once

#include "runtime/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

// A surface kept from frame to frame and brought up to date with
// Renderer::renderChanged, as the window keeps its frame, and compared
// with a whole render of the same stage.
class KeptFrame {
public:
    KeptFrame(int width, int height)
        : m_width(width), m_height(height), m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))
    {
    }
    ~KeptFrame() { cairo_surface_destroy(m_surface); }
    KeptFrame(const KeptFrame&) = delete;
    KeptFrame& operator=(const KeptFrame&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    cairo_surface_t* surface() const { return m_surface; }

    std::vector<runtime::PixelRect> update(runtime::Renderer& renderer, const runtime::Stage& stage)
    {
        cairo_t* cr = cairo_create(m_surface);
        auto repainted = renderer.renderChanged(stage, cr, m_width, m_height);
        cairo_destroy(cr);
        cairo_surface_flush(m_surface);
        return repainted;
    }

    // The largest difference of any channel of any pixel between the kept
    // surface and the stage rendered whole, 0 to 255.
    int differenceFromWholeRender(const runtime::Renderer& renderer, const runtime::Stage& stage) const
    {
        cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height);
        cairo_t* cr = cairo_create(whole);
        renderer.render(stage, cr, m_width, m_height);
        cairo_destroy(cr);
        cairo_surface_flush(whole);
        int largest = difference(m_surface, whole);
        cairo_surface_destroy(whole);
        return largest;
    }

    static int difference(cairo_surface_t* a, cairo_surface_t* b)
    {
        int width = cairo_image_surface_get_width(a), height = cairo_image_surface_get_height(a);
        int largest = 0;
        for (int y = 0; y < height; ++y) {
            auto* rowA = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a));
            auto* rowB = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b));
            for (int x = 0; x < width; ++x) {
                if (rowA[x] == rowB[x])
                    continue;
                for (int shift = 0; shift < 32; shift += 8) {
                    int d = std::abs(static_cast<int>((rowA[x] >> shift) & 0xFF) - static_cast<int>((rowB[x] >> shift) & 0xFF));
                    largest = std::max(largest, d);
                }
            }
        }
        return largest;
    }

    // The pixels of the rectangles, which renderChanged never overlaps.
    static long area(const std::vector<runtime::PixelRect>& rects)
    {
        long pixels = 0;
        for (const auto& r : rects)
            pixels += static_cast<long>(r.width) * r.height;
        return pixels;
    }

private:
    int m_width;
    int m_height;
    cairo_surface_t* m_surface;
};
