#pragma once

#include "runtime/artwork/Graphics.h"
#include "runtime/display/Shape.h"

#include <cstdint>
#include <initializer_list>
#include <memory>

// Artwork for display-list tests, built in code the way the animation file
// loader builds it from path data.

// A closed path through the points, filled with the paint.
inline runtime::VectorPath polygon(std::initializer_list<runtime::Point> points, runtime::Paint fill)
{
    runtime::VectorPath path;
    bool first = true;
    for (runtime::Point p : points) {
        runtime::PathCommand command;
        command.op = first ? runtime::PathCommand::Op::MoveTo : runtime::PathCommand::Op::LineTo;
        command.points[0] = p;
        path.commands.push_back(command);
        first = false;
    }
    path.commands.push_back({ runtime::PathCommand::Op::Close, {} });
    path.fill = std::move(fill);
    return path;
}

// Path commands written out one by one.
inline runtime::PathCommands commandsOf(std::initializer_list<runtime::PathCommand> list)
{
    runtime::PathCommands commands;
    for (const auto& command : list)
        commands.push_back(command);
    return commands;
}

inline runtime::Paint solid(uint32_t rgb, double alpha = 1)
{
    runtime::Paint paint;
    paint.kind = runtime::Paint::Kind::Solid;
    paint.color = { rgb, alpha };
    return paint;
}

// A filled rectangle with its box, drawn as a path so that a hit test by
// the drawn outline agrees with the box.
inline runtime::GraphicsPtr rectGraphics(double x, double y, double w, double h, runtime::Paint fill = solid(0))
{
    auto g = std::make_shared<runtime::Graphics>();
    g->paths.push_back(polygon({ { x, y }, { x + w, y }, { x + w, y + h }, { x, y + h } }, std::move(fill)));
    g->bounds = { x, y, w, h };
    return g;
}

// A shape of one filled rectangle.
inline std::shared_ptr<runtime::Shape> rectShape(double x, double y, double w, double h, uint32_t rgb)
{
    return std::make_shared<runtime::Shape>(rectGraphics(x, y, w, h, solid(rgb)));
}
