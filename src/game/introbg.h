#pragma once

#include "runtime/media/Sound.h"

// The library sound "introbg"; constructing it takes the symbol's sound data.
class introbg : public runtime::Sound {
public:
    std::string className() const override { return "introbg"; }
};
