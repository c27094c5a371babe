/*
 * Stores a path's commands in one heap block laid out as a Header, then pointRoom points, then
 * commandRoom operation bytes, and reads them back through an Iterator that steps the operation
 * pointer by one and the point pointer by each operation's point count. Growing goes through
 * reallocate, which copies both arrays into a larger block; copying builds an exactly sized block,
 * and clearing or emptying drops the block altogether.
 */
#include "runtime/artwork/PathCommands.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <new>

namespace runtime {

PathCommand PathCommands::Iterator::operator*() const
{
    PathCommand command;
    command.op = *m_op;
    // Only the points the operation uses are copied; the rest keep their default of zero.
    for (int i = 0, n = PathCommand::pointCount(command.op); i < n; ++i)
        command.points[i] = m_point[i];
    return command;
}

PathCommands::PathCommands(const PathCommands& other)
{
    *this = other;
}

PathCommands& PathCommands::operator=(const PathCommands& other)
{
    if (this == &other)
        return *this;
    // An empty source leaves this path with no block at all, like a default one.
    if (other.empty()) {
        m_block.reset();
        return *this;
    }
    // Built in a separate object and then moved in, so this path keeps its old block if the
    // allocation throws.
    PathCommands copy;
    copy.reallocate(other.header().commands, other.header().points);
    Header& to = copy.header();
    to.commands = other.header().commands;
    to.points = other.header().points;
    std::memcpy(copy.pointBytes(), other.points(), sizeof(Point) * to.points);
    std::memcpy(copy.opBytes(), other.ops(), to.commands);
    *this = std::move(copy);
    return *this;
}

PathCommands::Iterator PathCommands::begin() const
{
    // Without a block, both ends are default iterators with null pointers, so they compare equal
    // and a loop runs zero times.
    if (!m_block)
        return {};
    return { ops(), points() };
}

PathCommands::Iterator PathCommands::end() const
{
    if (!m_block)
        return {};
    return { ops() + header().commands, points() + header().points };
}

void PathCommands::reallocate(uint32_t commandRoom, uint32_t pointRoom)
{
    static_assert(sizeof(Header) % alignof(Point) == 0, "the points follow the header without a gap");
    // Example: room for 4 commands and 8 points, with a 16-byte header and 16-byte points, takes
    // 16 + 128 + 4 = 148 bytes.
    size_t bytes = sizeof(Header) + sizeof(Point) * pointRoom + commandRoom;
    std::unique_ptr<std::byte[]> block(new std::byte[bytes]);
    Header* fresh = new (block.get()) Header { 0, commandRoom, 0, pointRoom };
    if (m_block) {
        const Header& old = header();
        assert(old.commands <= commandRoom && old.points <= pointRoom);
        fresh->commands = old.commands;
        fresh->points = old.points;
        std::byte* freshPoints = block.get() + sizeof(Header);
        std::memcpy(freshPoints, points(), sizeof(Point) * old.points);
        // The operations sit after the full pointRoom, not after the points in use, so they are
        // copied to that offset.
        std::memcpy(freshPoints + sizeof(Point) * pointRoom, ops(), old.commands);
    }
    m_block = std::move(block);
}

void PathCommands::push_back(const PathCommand& command)
{
    auto count = static_cast<uint32_t>(PathCommand::pointCount(command.op));
    if (!m_block)
        reallocate(4, 8);
    // Grows when either array is full: command room doubles (at least 4), and point room doubles
    // or reaches what this command needs. Example: room 4/8 holding 7 points, plus a cubic needing
    // 3, becomes 8/16.
    if (header().commands == header().commandRoom || header().pointRoom - header().points < count)
        reallocate(std::max(4u, header().commandRoom * 2), std::max(header().points + count, header().pointRoom * 2));
    Header& h = header();
    std::memcpy(pointBytes() + sizeof(Point) * h.points, command.points, sizeof(Point) * count);
    std::memcpy(opBytes() + h.commands, &command.op, sizeof command.op);
    h.points += count;
    h.commands += 1;
}

void PathCommands::pop_back()
{
    assert(!empty());
    Header& h = header();
    h.commands -= 1;
    // The removed command's operation tells how many points to give back; the room stays
    // allocated.
    h.points -= static_cast<uint32_t>(PathCommand::pointCount(ops()[h.commands]));
}

void PathCommands::clear()
{
    m_block.reset();
}

void PathCommands::shrink_to_fit()
{
    // An empty path gives up its block; otherwise a block with spare room is replaced by an
    // exactly sized one.
    if (empty())
        m_block.reset();
    else if (header().commandRoom > header().commands || header().pointRoom > header().points)
        reallocate(header().commands, header().points);
}

}
