#pragma once

#include "game/PathClip.h"

// The animation of a zombie coming out onto lane 1.
class path1 : public PathClip {
public:
    // The walking figure's y on the lane.
    static constexpr double walkY = 188.2;
    static constexpr int32_t lane = 1;

    path1()
        : PathClip(lane, walkY)
    {
    }

    std::string className() const override { return "path1"; }
};
