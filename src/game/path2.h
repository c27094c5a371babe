#pragma once

#include "game/PathClip.h"

// The animation of a zombie coming out onto lane 2.
class path2 : public PathClip {
public:
    // The walking figure's y on the lane.
    static constexpr double walkY = 249.3;
    static constexpr int32_t lane = 2;

    path2()
        : PathClip(lane, walkY)
    {
    }

    std::string className() const override { return "path2"; }
};
