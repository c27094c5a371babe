#pragma once

#include "runtime/media/Sound.h"

// The library sound "zombie1"; constructing it takes the symbol's sound data.
class zombie1 : public runtime::Sound {
public:
    std::string className() const override { return "zombie1"; }
};
