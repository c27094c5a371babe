#pragma once

#include "runtime/media/Sound.h"

// The library sound "zombiecome"; constructing it takes the symbol's sound data.
class zombiecome : public runtime::Sound {
public:
    std::string className() const override { return "zombiecome"; }
};
