#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// A street lamp of the play screen flickering on, once.
class _6357467467585798579579579571352463576485794346754859574635675eSymbol2054rfc4re3wzce_352 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_6357467467585798579579579571352463576485794346754859574635675eSymbol2054rfc4re3wzce_352"; }
    void construct();

private:
    void frame56();
};

}
