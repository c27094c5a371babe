#pragma once

#include "runtime/artwork/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>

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

// The commands of one path, kept compact: one block of memory holds the
// points each command uses, one after another, then one byte per command
// for its operation. A file of many small shapes holds a great many paths,
// so an empty path takes no block and shrink_to_fit() leaves a finished
// one no spare room. Reading yields each command as a PathCommand.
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

    PathCommands() = default;
    PathCommands(const PathCommands& other);
    PathCommands(PathCommands&& other) noexcept = default;
    PathCommands& operator=(const PathCommands& other);
    PathCommands& operator=(PathCommands&& other) noexcept = default;
    ~PathCommands() = default;

    size_t size() const { return m_block ? header().commands : 0; }
    bool empty() const { return size() == 0; }
    Iterator begin() const;
    Iterator end() const;

    void push_back(const PathCommand& command);
    void pop_back();
    void clear();
    // Gives back the room kept for commands that never came.
    void shrink_to_fit();

private:
    // The start of the block; the points follow it, then the operations.
    struct Header {
        uint32_t commands = 0;
        uint32_t commandRoom = 0;
        uint32_t points = 0;
        uint32_t pointRoom = 0;
    };

    const Header& header() const { return *reinterpret_cast<const Header*>(m_block.get()); }
    Header& header() { return *reinterpret_cast<Header*>(m_block.get()); }
    const Point* points() const { return reinterpret_cast<const Point*>(m_block.get() + sizeof(Header)); }
    const PathCommand::Op* ops() const { return reinterpret_cast<const PathCommand::Op*>(points() + header().pointRoom); }
    std::byte* pointBytes() { return m_block.get() + sizeof(Header); }
    std::byte* opBytes() { return pointBytes() + sizeof(Point) * header().pointRoom; }
    // Moves the commands into a block with room for this many.
    void reallocate(uint32_t commandRoom, uint32_t pointRoom);

    std::unique_ptr<std::byte[]> m_block;
};

}
