#pragma once

#include "game/PathClip.h"

// The animation of a zombie coming out onto lane 3.
class path3 : public PathClip {
public:
    // The walking figure's y on the lane.
    static constexpr double walkY = 327.4;
    static constexpr int32_t lane = 3;

    path3()
        : PathClip(lane, walkY)
    {
    }

    std::string className() const override { return "path3"; }
};
