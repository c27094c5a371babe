#pragma once

#include "runtime/media/Sound.h"

// The library sound "gun"; constructing it takes the symbol's sound data.
class gun : public runtime::Sound {
public:
    std::string className() const override { return "gun"; }
};
