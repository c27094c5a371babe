#pragma once

#include "runtime/timeline/MovieClip.h"

// The shot effect at a hit zombie. It rests on frame 1 until started and
// takes itself off its parent at frame 15.
class shoot : public runtime::MovieClip {
public:
    std::string className() const override { return "shoot"; }
    void construct();

private:
    void frame1();
    void frame15();
};
