#pragma once

#include "runtime/media/Sound.h"

// The library sound "whosh"; constructing it takes the symbol's sound data.
class whosh : public runtime::Sound {
public:
    std::string className() const override { return "whosh"; }
};
