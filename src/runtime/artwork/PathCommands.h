#pragma once

#include "runtime/artwork/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace runtime {

// One drawing command of a path, in the shape's own space.
struct PathCommand {
    enum class Op : uint8_t { MoveTo, LineTo, QuadTo, CubicTo, Close };
    Op op = Op::MoveTo;
    // MoveTo/LineTo: points[0]; QuadTo: control, end; CubicTo: two controls, end.
    Point points[3];

    // How many of the points the operation uses.
    static int pointCount(Op op)
    {
        switch (op) {
        case Op::MoveTo:
        case Op::LineTo:
            return 1;
        case Op::QuadTo:
            return 2;
        case Op::CubicTo:
            return 3;
        case Op::Close:
            break;
        }
        return 0;
    }
};

// The commands of one path, kept compact: one byte per operation and only
// the points each operation uses, one after another. A file of many small
// shapes holds a great many of them. Reading yields each command as a
// PathCommand.
class PathCommands {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = PathCommand;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = PathCommand;

        Iterator() = default;
        PathCommand operator*() const;
        Iterator& operator++()
        {
            m_point += PathCommand::pointCount(*m_op);
            ++m_op;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_op == other.m_op; }

    private:
        friend class PathCommands;
        Iterator(const PathCommand::Op* op, const Point* point)
            : m_op(op)
            , m_point(point)
        {
        }
        const PathCommand::Op* m_op = nullptr;
        const Point* m_point = nullptr;
    };

    size_t size() const { return m_ops.size(); }
    bool empty() const { return m_ops.empty(); }
    Iterator begin() const { return { m_ops.data(), m_points.data() }; }
    Iterator end() const { return { m_ops.data() + m_ops.size(), m_points.data() + m_points.size() }; }

    void push_back(const PathCommand& command);
    void pop_back();
    void clear();
    // Gives back the room kept for commands that never came.
    void shrink_to_fit();

private:
    std::vector<PathCommand::Op> m_ops;
    std::vector<Point> m_points;
};

}
