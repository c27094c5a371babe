#pragma once

#include "runtime/media/Sound.h"

// The library sound "scream1"; constructing it takes the symbol's sound data.
class scream1 : public runtime::Sound {
public:
    std::string className() const override { return "scream1"; }
};
