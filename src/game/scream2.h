#pragma once

#include "runtime/media/Sound.h"

// The library sound "scream2"; constructing it takes the symbol's sound data.
class scream2 : public runtime::Sound {
public:
    std::string className() const override { return "scream2"; }
};
