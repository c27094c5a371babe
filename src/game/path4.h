#pragma once

#include "game/PathClip.h"

// The animation of a zombie coming out onto lane 4.
class path4 : public PathClip {
public:
    // The walking figure's y on the lane.
    static constexpr double walkY = 387.9;
    static constexpr int32_t lane = 4;

    path4()
        : PathClip(lane, walkY)
    {
    }

    std::string className() const override { return "path4"; }
};
