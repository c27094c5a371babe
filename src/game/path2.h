#pragma once

#include "runtime/timeline/MovieClip.h"

// The animation of a zombie coming out onto lane 2. It rests on frame 1
// until started; at frame 11 it hands its zombie to the document as a
// walking figure and takes itself off the document.
class path2 : public runtime::MovieClip {
public:
    // The walking figure's y on the lane.
    static constexpr double walkY = 249.3;
    static constexpr int32_t lane = 2;

    std::string className() const override { return "path2"; }
    void construct();

private:
    void frame1();
    void frame11();
};
