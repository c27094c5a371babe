#pragma once

#include <cairo.h>

// A cairo context on the surface with fixed font options (grey
// antialiasing, no hinting), so that generated pictures come out the same
// whatever the desktop's font settings are.
inline cairo_t* fixedFontDrawing(cairo_surface_t* surface)
{
    cairo_t* cr = cairo_create(surface);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    return cr;
}
