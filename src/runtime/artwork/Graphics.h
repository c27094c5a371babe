#pragma once

#include "runtime/artwork/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace runtime {

// Colour as 0xRRGGBB with a separate alpha from 0 to 1.
struct Color {
    uint32_t rgb = 0;
    double alpha = 1;
};

struct GradientStop {
    double offset = 0; // 0 to 1
    Color color;
};

// A fill or stroke paint: a solid colour or a linear or radial gradient.
// Gradient coordinates are in the shape's own space.
struct Paint {
    enum class Kind { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    Color color;
    std::vector<GradientStop> stops;
    Point from;   // linear: start; radial: centre
    Point to;     // linear: end
    double radius = 0;
};

// One drawing command of a path, in the shape's own space.
struct PathCommand {
    enum class Op { MoveTo, LineTo, QuadTo, CubicTo, Close };
    Op op = Op::MoveTo;
    // MoveTo/LineTo: points[0]; QuadTo: control, end; CubicTo: two controls, end.
    Point points[3];
};

// One path of a vector shape with its paint. The animation file writes
// paths in SVG path syntax; the loader turns them into commands.
struct VectorPath {
    std::vector<PathCommand> commands;
    Paint fill;
    Paint stroke;
    double strokeWidth = 1;
};

// The artwork of a Shape: paths drawn in order.
struct Graphics {
    std::vector<VectorPath> paths;
    // The paths' bounding box in the shape's own space, filled in by whoever
    // builds the Graphics (the animation file loader computes it).
    Rect bounds;
};

using GraphicsPtr = std::shared_ptr<const Graphics>;

}
