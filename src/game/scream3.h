#pragma once

#include "runtime/media/Sound.h"

// The library sound "scream3"; constructing it takes the symbol's sound data.
class scream3 : public runtime::Sound {
public:
    std::string className() const override { return "scream3"; }
};
