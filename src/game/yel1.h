#pragma once

#include "runtime/timeline/MovieClip.h"

// Lane 1's marker: an empty clip that stands out of sight on the stage;
// walking figures of lane 1 are inserted at its place in the stage's
// child list.
class yel1 : public runtime::MovieClip {
public:
    std::string className() const override { return "yel1"; }
};
