#include "runtime/artwork/PathCommands.h"

#include <cassert>

namespace runtime {

PathCommand PathCommands::Iterator::operator*() const
{
    PathCommand command;
    command.op = *m_op;
    for (int i = 0, n = PathCommand::pointCount(command.op); i < n; ++i)
        command.points[i] = m_point[i];
    return command;
}

void PathCommands::push_back(const PathCommand& command)
{
    m_ops.push_back(command.op);
    m_points.insert(m_points.end(), command.points, command.points + PathCommand::pointCount(command.op));
}

void PathCommands::pop_back()
{
    assert(!m_ops.empty());
    m_points.resize(m_points.size() - static_cast<size_t>(PathCommand::pointCount(m_ops.back())));
    m_ops.pop_back();
}

void PathCommands::clear()
{
    m_ops.clear();
    m_points.clear();
}

void PathCommands::shrink_to_fit()
{
    m_ops.shrink_to_fit();
    m_points.shrink_to_fit();
}

}
