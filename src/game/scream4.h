#pragma once

#include "runtime/media/Sound.h"

// The library sound "scream4"; constructing it takes the symbol's sound data.
class scream4 : public runtime::Sound {
public:
    std::string className() const override { return "scream4"; }
};
