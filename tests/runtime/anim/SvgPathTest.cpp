#include "runtime/anim/SvgPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace runtime;
using namespace runtime::anim;
using Op = PathCommand::Op;

namespace {

// Commands written compactly: op letter and points, e.g. "M 0 0", "C 1 2 3 4 5 6".
std::string describe(const PathCommands& commands)
{
    std::string out;
    for (const auto& c : commands) {
        if (!out.empty())
            out += " | ";
        int count = 0;
        switch (c.op) {
        case Op::MoveTo: out += "M"; count = 1; break;
        case Op::LineTo: out += "L"; count = 1; break;
        case Op::QuadTo: out += "Q"; count = 2; break;
        case Op::CubicTo: out += "C"; count = 3; break;
        case Op::Close: out += "Z"; break;
        }
        for (int i = 0; i < count; ++i) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, " %g %g", c.points[i].x, c.points[i].y);
            out += buffer;
        }
    }
    return out;
}

}

TEST(SvgPath, EveryCommandBecomesMoveLineQuadCubicOrClose)
{
    struct Case {
        const char* data;
        const char* commands;
    } cases[] = {
        { "M1 2 L3 4 Z", "M 1 2 | L 3 4 | Z" },
        // Pairs after a move are lines; a relative move's pairs are relative lines.
        { "m1 2 3 4 5 6", "M 1 2 | L 4 6 | L 9 12" },
        { "M10 10 H20 V30 h-5 v-5", "M 10 10 | L 20 10 | L 20 30 | L 15 30 | L 15 25" },
        // A repeated command may drop its letter; commas and signs separate numbers.
        { "M0,0L1,1,2,2-3-3", "M 0 0 | L 1 1 | L 2 2 | L -3 -3" },
        { "M0 0 .5.5 1e1-2E-1", "M 0 0 | L 0.5 0.5 | L 10 -0.2" },
        { "M0 0 Q10 0 10 10 T20 20", "M 0 0 | Q 10 0 10 10 | Q 10 20 20 20" },
        { "M0 0 C0 10 10 10 10 0 S20 -10 20 0", "M 0 0 | C 0 10 10 10 10 0 | C 10 -10 20 -10 20 0" },
        // S after a non-curve uses the current point as first control.
        { "M5 5 S10 10 20 5", "M 5 5 | C 5 5 10 10 20 5" },
        { "M0 0 c1 1 2 2 3 3 q1 0 1 1", "M 0 0 | C 1 1 2 2 3 3 | Q 4 3 4 4" },
        // After Z the current point is the subpath's start.
        { "M1 1 L5 1 Z l2 2", "M 1 1 | L 5 1 | Z | L 3 3" },
        // Arcs with zero radius are lines; arcs to the same point draw nothing.
        { "M0 0 A0 5 0 0 1 10 0 A5 5 0 0 1 10 0", "M 0 0 | L 10 0" },
        { "  ", "" },
    };
    for (const auto& c : cases) {
        auto result = SvgPath::parse(c.data);
        EXPECT_TRUE(result.ok()) << c.data << ": " << result.error;
        EXPECT_EQ(describe(result.commands), c.commands) << c.data;
    }
}

TEST(SvgPath, ArcsBecomeCubicsOnTheEllipse)
{
    // A half circle of radius 10 around (10, 0), swept through y > 0, with
    // the flags written against the end point.
    auto result = SvgPath::parse("M0 0 a10 10 0 0020 0");
    ASSERT_TRUE(result.ok()) << result.error;
    std::vector<PathCommand> commands(result.commands.begin(), result.commands.end());
    ASSERT_EQ(commands.size(), 3u); // move and two quarter turns
    EXPECT_EQ(commands[2].points[2].x, 20);
    EXPECT_EQ(commands[2].points[2].y, 0);
    Point middle = commands[1].points[2];
    EXPECT_NEAR(middle.x, 10, 1e-9);
    EXPECT_NEAR(std::fabs(middle.y), 10, 1e-9);

    // A radius too small to reach is grown to the smallest that does.
    auto grown = SvgPath::parse("M0 0 A1 1 0 0 1 20 0");
    ASSERT_TRUE(grown.ok());
    Rect b = SvgPath::bounds(grown.commands);
    EXPECT_NEAR(b.height, 10, 1e-3);
    EXPECT_NEAR(b.width, 20, 1e-9);
}

TEST(SvgPath, BoundsFollowCurveExtremesAndGrowByTheMargin)
{
    // The control points reach y 20, the curve itself only 15.
    auto cubic = SvgPath::parse("M0 0 C0 20 10 20 10 0");
    Rect b = SvgPath::bounds(cubic.commands);
    EXPECT_NEAR(b.y, 0, 1e-9);
    EXPECT_NEAR(b.height, 15, 1e-9);
    EXPECT_NEAR(b.width, 10, 1e-9);

    auto quad = SvgPath::parse("M0 0 Q5 10 10 0");
    EXPECT_NEAR(SvgPath::bounds(quad.commands).height, 5, 1e-9);

    auto line = SvgPath::parse("M0 0 H10");
    Rect stroked = SvgPath::bounds(line.commands, 2);
    EXPECT_EQ(stroked.x, -2);
    EXPECT_EQ(stroked.y, -2);
    EXPECT_EQ(stroked.width, 14);
    EXPECT_EQ(stroked.height, 4);

    // A move alone draws nothing.
    EXPECT_TRUE(SvgPath::bounds(SvgPath::parse("M50 50").commands).isEmpty());
}

TEST(SvgPath, BadDataNamesWhatAndWhere)
{
    struct Case {
        const char* data;
        const char* error;
        size_t offset;
    } cases[] = {
        { "L1 1", "path data must start with a move (M or m)", 0 },
        { "M0 0 X1 1", "expected a path command (M, L, H, V, C, S, Q, T, A or Z), found 'X'", 5 },
        { "M0 0 L1", "expected a number for 'L'", 7 },
        { "M0 0 C1 2 3 4 5", "expected a number for 'C'", 15 },
        { "M0 0 A5 5 0 2 0 10 10", "expected an arc flag (0 or 1) for 'A'", 12 },
        { "M0 0 L1e999 0", "expected a number for 'L'", 6 },
        { "M0 0 Z 5", "expected a path command (M, L, H, V, C, S, Q, T, A or Z), found '5'", 7 },
        { "M0 0\x01", "expected a path command (M, L, H, V, C, S, Q, T, A or Z), found byte 0x01", 4 },
    };
    for (const auto& c : cases) {
        auto result = SvgPath::parse(c.data);
        EXPECT_FALSE(result.ok()) << c.data;
        EXPECT_EQ(result.error, c.error) << c.data;
        EXPECT_EQ(result.errorOffset, c.offset) << c.data;
        EXPECT_TRUE(result.commands.empty());
    }
}
