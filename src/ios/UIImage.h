#pragma once

#include "ios/CGGeometry.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace ios {

class UIImage;
using UIImagePtr = std::shared_ptr<UIImage>;

// A picture at its natural size in points (one pixel a point).
class UIImage {
public:
    // The application bundle's PNG of that name (assets/bundle/NAME, ".png"
    // added when the name has no extension); null when the bundle has no
    // such picture or the name leaves the bundle. Pictures are read once.
    static UIImagePtr imageNamed(const std::string& name);
    // A picture decoded from PNG bytes; null when they are no PNG.
    static UIImagePtr imageWithData(std::span<const uint8_t> png);
    // Forgets the pictures read so far (the assets folder changed).
    static void clearCache();

    explicit UIImage(cairo_surface_t* surface);
    ~UIImage();
    UIImage(const UIImage&) = delete;
    UIImage& operator=(const UIImage&) = delete;

    CGSize size() const;
    cairo_surface_t* surface() const { return m_surface; }

    // Draws the picture scaled into the rectangle.
    void drawInRect(cairo_t* cr, CGRect rect) const;

private:
    cairo_surface_t* m_surface;
};

}
