#pragma once

#include <cairo.h>

#include <algorithm>
#include <numbers>

// Adds a rectangle with rounded corners to the context's path as a closed
// sub-path of its own; the radius is kept to half the shorter side.
inline void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    constexpr double pi = std::numbers::pi;
    r = std::min({ r, w / 2, h / 2 });
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}
