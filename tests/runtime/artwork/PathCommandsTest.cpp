/*
 * Checks that PathCommands gives back exactly the commands pushed into it. Commands of each op are
 * written both to PathCommands and to a std::vector and compared as text, one line per command.
 * The same comparison is repeated after a copy and shrink_to_fit, and after a pop followed by a
 * push. Finally, clear must leave begin equal to end.
 */
#include "runtime/artwork/PathCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace runtime;
using Op = PathCommand::Op;

namespace {

// Each command's operation and the points it uses, e.g. "C 1 2 3 4 5 6".
std::string describeOne(const PathCommand& c)
{
    // The op's integer value picks the letter, and coordinates are cut to int; the test writes
    // only whole numbers.
    std::string out(1, "MLQCZ"[static_cast<int>(c.op)]);
    for (int i = 0; i < PathCommand::pointCount(c.op); ++i)
        out += " " + std::to_string(static_cast<int>(c.points[i].x)) + " " + std::to_string(static_cast<int>(c.points[i].y));
    return out;
}

std::vector<std::string> describeEach(const PathCommands& commands)
{
    std::vector<std::string> out;
    for (const auto& c : commands)
        out.push_back(describeOne(c));
    return out;
}

// Commands of every kind in turn, each with points of its own.
std::vector<PathCommand> mixedCommands(int count)
{
    const Op ops[] = { Op::MoveTo, Op::LineTo, Op::QuadTo, Op::CubicTo, Op::Close };
    std::vector<PathCommand> out;
    for (int i = 0; i < count; ++i) {
        PathCommand c;
        // The ops cycle through all five, and each command gets unique points (i*10+p, -i). For
        // example, command 3, a CubicTo, holds (30,-3), (31,-3) and (32,-3).
        c.op = ops[i % 5];
        for (int p = 0; p < PathCommand::pointCount(c.op); ++p)
            c.points[p] = { static_cast<double>(i * 10 + p), static_cast<double>(-i) };
        out.push_back(c);
    }
    return out;
}

std::vector<std::string> describeEach(const std::vector<PathCommand>& commands)
{
    std::vector<std::string> out;
    for (const auto& c : commands)
        out.push_back(describeOne(c));
    return out;
}

}

TEST(PathCommands, CommandsReadBackAsTheyWereWrittenThroughGrowingPopsAndCopies)
{
    for (int count : { 0, 1, 5, 7, 64 }) {
        SCOPED_TRACE(count);
        std::vector<PathCommand> written = mixedCommands(count);
        PathCommands commands;
        for (const auto& c : written)
            commands.push_back(c);
        EXPECT_EQ(commands.size(), written.size());
        EXPECT_EQ(commands.empty(), written.empty());
        EXPECT_EQ(describeEach(commands), describeEach(written));

        PathCommands copy = commands;
        copy.shrink_to_fit();
        EXPECT_EQ(describeEach(copy), describeEach(written));

        // Popping drops the last command with its points; what follows is
        // written after the one before it.
        if (!written.empty()) {
            copy.pop_back();
            written.pop_back();
            copy.push_back({ Op::LineTo, { { 7, 8 } } });
            written.push_back({ Op::LineTo, { { 7, 8 } } });
            EXPECT_EQ(describeEach(copy), describeEach(written));
            // The original still holds the old count and its old last command, so changing the
            // copy must not touch it.
            EXPECT_EQ(commands.size(), written.size()) << "the copy is a copy";
            EXPECT_NE(describeEach(commands), describeEach(written));
        }

        commands.clear();
        EXPECT_TRUE(commands.empty());
        EXPECT_TRUE(commands.begin() == commands.end());
    }
}
