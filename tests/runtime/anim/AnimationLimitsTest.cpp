#include "runtime/anim/AnimationLoader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

using namespace runtime::anim;

namespace {

const std::string kHeader = R"({"format":"trandle-animation","version":1,"stage":{"width":800,"height":480,"frameRate":30},"document":"main","symbols":{)";

// Path data with the given number of segments: a move, then lines.
std::string segments(size_t count)
{
    std::string d = "M0 0";
    d.reserve(count * 5);
    for (size_t i = 1; i < count; ++i)
        d += " L1 1";
    return d;
}

std::string shape(const std::string& id, const std::string& d)
{
    return "\"" + id + R"(":{"kind":"shape","paths":[{"d":")" + d + R"(","fill":"#ff0000"}]})";
}

std::string clip(const std::string& layers) { return R"("main":{"kind":"movieclip","frames":2,"layers":[)" + layers + "]}"; }

std::string file(const std::string& symbols) { return kHeader + symbols + "}}"; }

// A file of the given number of symbols in all: the document and shapes.
std::string withSymbols(size_t count)
{
    std::string symbols = clip("");
    for (size_t i = 1; i < count; ++i)
        symbols += "," + shape("s" + std::to_string(i), "M0 0 H10");
    return file(symbols);
}

// Twenty shapes of the most segments a path may have (the most a file may
// have), and one more shape of the given number of segments.
std::string withFileSegments(size_t extra)
{
    std::string symbols = clip("");
    std::string full = segments(AnimationLoader::maxPathSegments);
    for (int i = 0; i < 20; ++i) {
        char id[8];
        std::snprintf(id, sizeof id, "s%02d", i);
        symbols += "," + shape(id, full);
    }
    if (extra > 0)
        symbols += "," + shape("s20", segments(extra));
    return file(symbols);
}

// A clip whose frame 1 holds onFirst instances and frame 2 onSecond.
std::string withPlacements(size_t onFirst, size_t onSecond)
{
    std::string placements;
    auto add = [&](size_t count, int frame) {
        for (size_t i = 0; i < count; ++i) {
            placements += placements.empty() ? "" : ",";
            placements += R"({"symbol":"box","frames":[)" + std::to_string(frame) + "," + std::to_string(frame) + "]}";
        }
    };
    add(onFirst, 1);
    add(onSecond, 2);
    return file(clip(R"({"placements":[)" + placements + "]}") + "," + shape("box", "M0 0 H10 V10 Z"));
}

struct LimitCase {
    const char* name;
    // Made when the case runs, not when the test program starts.
    std::function<std::string()> text;
    std::string error; // empty: the file loads
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class LoaderLimits : public ::testing::TestWithParam<LimitCase> { };

}

TEST_P(LoaderLimits, AFileAtTheLimitLoadsAndOnePastItIsRefused)
{
    const LimitCase& c = GetParam();
    LoadResult result = AnimationLoader::parse(c.text(), "limits.anim.json");
    if (c.error.empty())
        EXPECT_TRUE(result.ok()) << result.message();
    else
        EXPECT_EQ(result.message(), "limits.anim.json: " + c.error);
}

INSTANTIATE_TEST_SUITE_P(Limits, LoaderLimits, ::testing::Values(
    LimitCase { "SymbolsAtTheLimit", [] { return withSymbols(100000); }, "" },
    LimitCase { "SymbolsPastTheLimit", [] { return withSymbols(100001); },
                "$.symbols: the file has 100001 symbols; at most 100000 are allowed" },
    LimitCase { "PathSegmentsAtTheLimit", [] { return file(clip("") + "," + shape("box", segments(100000))); }, "" },
    LimitCase { "PathSegmentsPastTheLimit", [] { return file(clip("") + "," + shape("box", segments(100001))); },
                "$.symbols.box.paths[0].d: the path has more than 100000 segments" },
    // An arc counts as the curves it becomes: a half circle is two.
    LimitCase { "AnArcCountsItsCurves", [] { return file(clip("") + "," + shape("box", segments(99999) + " A5 5 0 0 1 10 0")); },
                "$.symbols.box.paths[0].d: the path has more than 100000 segments" },
    LimitCase { "FileSegmentsAtTheLimit", [] { return withFileSegments(0); }, "" },
    LimitCase { "FileSegmentsPastTheLimit", [] { return withFileSegments(1); },
                "$.symbols.s20.paths[0].d: the file's paths have more than 2000000 segments together" },
    LimitCase { "PlacementsPerFrameAtTheLimit", [] { return withPlacements(10000, 10000); }, "" },
    LimitCase { "PlacementsPerFramePastTheLimit", [] { return withPlacements(10000, 10001); },
                "$.symbols.main.layers: frame 2 holds 10001 instances; a frame may hold at most 10000" }),
    [](const auto& info) { return std::string(info.param.name); });
