#pragma once

#include "runtime/artwork/Graphics.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::anim {

// Reads path data in SVG path syntax (M L H V C S Q T A Z, absolute and
// relative) into drawing commands, and measures drawn commands. Arcs become
// cubic curves, horizontal and vertical lines become lines, and smooth curves
// get their reflected control points, so the renderer only meets the five
// operations of PathCommand.
class SvgPath {
public:
    struct Result {
        PathCommands commands;
        // Empty when the data was read in full; otherwise what is wrong and
        // at which character (counted from 0).
        std::string error;
        size_t errorOffset = 0;
        // The data holds more than the segments asked for at most.
        bool tooLong = false;
        bool ok() const { return error.empty(); }
    };

    // Reads at most maxSegments commands (an arc counts as the one to four
    // curves it becomes) and stops with tooLong set at the first past them,
    // so overlong data never takes more memory than the limit allows.
    static Result parse(std::string_view data, size_t maxSegments = SIZE_MAX);

    // The smallest box around everything the commands draw (curves by their
    // extreme points, not by their control points), grown on every side by
    // margin. A path that draws nothing has an empty box.
    static Rect bounds(const PathCommands& commands, double margin = 0);
};

}
