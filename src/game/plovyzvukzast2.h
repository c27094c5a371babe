#pragma once

#include "runtime/media/Sound.h"

// The library sound "plovyzvukzast2"; constructing it takes the symbol's sound data.
class plovyzvukzast2 : public runtime::Sound {
public:
    std::string className() const override { return "plovyzvukzast2"; }
};
