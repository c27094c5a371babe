#pragma once

#include "runtime/timeline/MovieClip.h"

// The walking zombie; its walk cycle is its own timeline.
class zombie_walk : public runtime::MovieClip {
public:
    std::string className() const override { return "zombie_walk"; }
};
