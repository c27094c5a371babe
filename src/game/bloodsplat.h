#pragma once

#include "runtime/media/Sound.h"

// The library sound "bloodsplat"; constructing it takes the symbol's sound data.
class bloodsplat : public runtime::Sound {
public:
    std::string className() const override { return "bloodsplat"; }
};
