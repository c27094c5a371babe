#pragma once

#include "runtime/artwork/Graphics.h"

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
        std::vector<PathCommand> commands;
        // Empty when the data was read in full; otherwise what is wrong and
        // at which character (counted from 0).
        std::string error;
        size_t errorOffset = 0;
        bool ok() const { return error.empty(); }
    };

    static Result parse(std::string_view data);

    // The smallest box around everything the commands draw (curves by their
    // extreme points, not by their control points), grown on every side by
    // margin. A path that draws nothing has an empty box.
    static Rect bounds(const std::vector<PathCommand>& commands, double margin = 0);
};

}
