#pragma once

#include "runtime/media/Sound.h"

// The library sound "hero_dead"; constructing it takes the symbol's sound data.
class hero_dead : public runtime::Sound {
public:
    std::string className() const override { return "hero_dead"; }
};
