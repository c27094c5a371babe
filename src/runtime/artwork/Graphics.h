#pragma once

#include "runtime/artwork/Geometry.h"
#include "runtime/artwork/PathCommands.h"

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

// Where a gradient runs and its colours, in the shape's own space.
struct Gradient {
    std::vector<GradientStop> stops;
    Point from;   // linear: start; radial: centre
    Point to;     // linear: end
    double radius = 0;
};

// A fill or stroke paint: a solid colour or a linear or radial gradient.
// Most paints are solid; a gradient's geometry and stops are kept apart.
struct Paint {
    enum class Kind : uint8_t { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    Color color;

    Paint() = default;
    Paint(const Paint& other)
        : kind(other.kind)
        , color(other.color)
        , m_gradient(other.m_gradient ? std::make_unique<Gradient>(*other.m_gradient) : nullptr)
    {
    }
    Paint(Paint&&) noexcept = default;
    Paint& operator=(const Paint& other) { return *this = Paint(other); }
    Paint& operator=(Paint&&) noexcept = default;
    ~Paint() = default;

    // The gradient of a linear or radial paint; one with nothing set for a
    // paint that was given none.
    const Gradient& gradient() const
    {
        static const Gradient none;
        return m_gradient ? *m_gradient : none;
    }
    void setGradient(Gradient gradient) { m_gradient = std::make_unique<Gradient>(std::move(gradient)); }

private:
    std::unique_ptr<Gradient> m_gradient;
};

// One path of a vector shape with its paint. The animation file writes
// paths in SVG path syntax; the loader turns them into commands.
struct VectorPath {
    PathCommands commands;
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
