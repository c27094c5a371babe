#pragma once

#include "runtime/timeline/MovieClip.h"

// Lane 3's marker: an empty clip that stands out of sight on the stage;
// walking figures of lane 3 are inserted at its place in the stage's
// child list.
class yel3 : public runtime::MovieClip {
public:
    std::string className() const override { return "yel3"; }
};
