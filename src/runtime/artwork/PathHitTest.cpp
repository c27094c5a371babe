/*
 * Answers whether a point lies on a shape's artwork by rebuilding each path in a one-pixel cairo
 * context and asking cairo whether the point is inside that path's fill or stroke. hits walks the
 * paths in order, feeding each through appendPath and, for strokes, through setStrokeStyle. The
 * scratch context is reset to no path and the identity matrix on every fetch, so earlier tests
 * leave nothing behind.
 */
#include "runtime/artwork/PathHitTest.h"

#include <cmath>

namespace runtime {

namespace {

// A scratch context for hit tests: paths are built and tested in it, never
// drawn. One per thread, kept for the life of the thread.
cairo_t* scratchContext()
{
    struct Scratch {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        cairo_t* cr = cairo_create(surface);
        ~Scratch()
        {
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
        }
    };
    // Created on a thread's first call and destroyed when that thread exits, so threads never
    // share a context.
    thread_local Scratch scratch;
    cairo_new_path(scratch.cr);
    cairo_identity_matrix(scratch.cr);
    return scratch.cr;
}

}

void PathHitTest::appendPath(cairo_t* cr, const VectorPath& path)
{
    for (const auto& command : path.commands) {
        const Point* p = command.points;
        switch (command.op) {
        case PathCommand::Op::MoveTo:
            cairo_move_to(cr, p[0].x, p[0].y);
            break;
        case PathCommand::Op::LineTo:
            cairo_line_to(cr, p[0].x, p[0].y);
            break;
        case PathCommand::Op::QuadTo: {
            // Cairo draws cubic curves only; raise the quadratic's degree.
            double x0 = p[0].x, y0 = p[0].y;
            // With no current point, the curve starts at the quadratic's control point.
            if (cairo_has_current_point(cr))
                cairo_get_current_point(cr, &x0, &y0);
            else
                cairo_move_to(cr, x0, y0);
            // Each cubic control lies two thirds of the way from an end point to the quadratic
            // control. Example: from (0,0) with control (3,3) to (6,0), this gives controls (2,2)
            // and (4,2).
            cairo_curve_to(cr, x0 + 2.0 / 3 * (p[0].x - x0), y0 + 2.0 / 3 * (p[0].y - y0),
                p[1].x + 2.0 / 3 * (p[0].x - p[1].x), p[1].y + 2.0 / 3 * (p[0].y - p[1].y), p[1].x, p[1].y);
            break;
        }
        case PathCommand::Op::CubicTo:
            cairo_curve_to(cr, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
            break;
        case PathCommand::Op::Close:
            cairo_close_path(cr);
            break;
        }
    }
}

void PathHitTest::setStrokeStyle(cairo_t* cr, const VectorPath& path)
{
    double width = path.strokeWidth;
    if (!(width > 0)) {
        // A hairline stays one device pixel wide at any scale.
        double dx = 1, dy = 0;
        // Converts one device pixel along x into user space; under the scratch context's identity
        // matrix this gives a width of 1.
        cairo_device_to_user_distance(cr, &dx, &dy);
        width = std::hypot(dx, dy);
    }
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

bool PathHitTest::hits(const Graphics& graphics, Point local)
{
    cairo_t* cr = scratchContext();
    for (const auto& path : graphics.paths) {
        // A path with no commands, or with neither a fill nor a stroke paint, cannot be hit.
        if (path.commands.empty())
            continue;
        bool filled = path.fill.kind != Paint::Kind::None;
        bool stroked = path.stroke.kind != Paint::Kind::None;
        if (!filled && !stroked)
            continue;
        // Each path is tested on its own, so one path's fill never merges with another's.
        cairo_new_path(cr);
        appendPath(cr, path);
        if (filled) {
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            if (cairo_in_fill(cr, local.x, local.y))
                return true;
        }
        if (stroked) {
            setStrokeStyle(cr, path);
            // The first hit ends the search, and the path is left in place for the next fetch to
            // clear.
            if (cairo_in_stroke(cr, local.x, local.y))
                return true;
        }
    }
    cairo_new_path(cr);
    return false;
}

}
