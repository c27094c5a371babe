#pragma once

#include "runtime/timeline/MovieClip.h"

// The library's bullet; nothing in the game makes one.
class bullet : public runtime::MovieClip {
public:
    std::string className() const override { return "bullet"; }
};
