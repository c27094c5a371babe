#pragma once

#include "runtime/timeline/MovieClip.h"

// The animation of a zombie coming out onto lane 4. It rests on frame 1
// until started; at frame 11 it hands its zombie to the document as a
// walking figure and takes itself off the document.
class path4 : public runtime::MovieClip {
public:
    // The walking figure's y on the lane.
    static constexpr double walkY = 387.9;
    static constexpr int32_t lane = 4;

    std::string className() const override { return "path4"; }
    void construct();

private:
    void frame1();
    void frame11();
};
