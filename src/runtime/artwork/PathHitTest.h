#pragma once

#include "runtime/artwork/Geometry.h"
#include "runtime/artwork/Graphics.h"

#include <cairo.h>

namespace runtime {

// Vector paths as cairo sees them, for drawing and for hit tests: a point
// hits artwork when it lies on a fill (nonzero winding) or a stroke of one
// of its paths, exactly where the Renderer paints them.
class PathHitTest {
public:
    PathHitTest() = delete;

    // Whether a point in the artwork's own space falls on a fill or a
    // stroke of its paths.
    static bool hits(const Graphics& graphics, Point local);

    // Appends a vector path's commands to the context's current path.
    static void appendPath(cairo_t* cr, const VectorPath& path);
    // The path's stroke width, caps and joins; a hairline (width 0) stays
    // one device pixel wide at any scale.
    static void setStrokeStyle(cairo_t* cr, const VectorPath& path);
};

}
