#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>

// A picture whose pixels a test reads back as 0xRRGGBB: a surface drawn
// into, or a PNG file read from disk. A picture that could not be made or
// read reads 0xDEAD everywhere, so the test fails on its colours instead of
// crashing.
class PixelPicture {
public:
    // Takes over the surface.
    explicit PixelPicture(cairo_surface_t* surface) : m_surface(surface) { cairo_surface_flush(m_surface); }
    explicit PixelPicture(const std::filesystem::path& png) : PixelPicture(cairo_image_surface_create_from_png(png.c_str())) { }
    ~PixelPicture() { cairo_surface_destroy(m_surface); }
    PixelPicture(const PixelPicture&) = delete;
    PixelPicture& operator=(const PixelPicture&) = delete;

    bool ok() const { return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(m_surface); }
    int height() const { return cairo_image_surface_get_height(m_surface); }

    uint32_t at(int x, int y) const
    {
        if (!ok())
            return 0xDEADu;
        auto* row = cairo_image_surface_get_data(m_surface) + y * cairo_image_surface_get_stride(m_surface);
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
    }

    // How many pixels from (x0, y0) up to, not including, (x1, y1) the
    // predicate accepts; it gets each pixel as 0xRRGGBB.
    template<typename Predicate>
    int count(int x0, int y0, int x1, int y1, Predicate accepts) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += accepts(at(x, y)) ? 1 : 0;
        return n;
    }

protected:
    cairo_surface_t* surface() const { return m_surface; }

private:
    cairo_surface_t* m_surface;
};
