#pragma once

#include "runtime/timeline/MovieClip.h"

// The animation of a zombie coming out onto lane 1. It rests on frame 1
// until started; at frame 11 it hands its zombie to the document as a
// walking figure and takes itself off the document.
class path1 : public runtime::MovieClip {
public:
    // The walking figure's y on the lane.
    static constexpr double walkY = 188.2;
    static constexpr int32_t lane = 1;

    std::string className() const override { return "path1"; }
    void construct();

private:
    void frame1();
    void frame11();
};
