#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// A skull on a chain swinging to rest on the result panel.
class _6357467467585798579579579571352463576485794346754859574635675e557454545472464335q35635Symbol2054rfc4re3wzce_322 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_6357467467585798579579579571352463576485794346754859574635675e557454545472464335q35635Symbol2054rfc4re3wzce_322"; }
    void construct();

private:
    void frame56();
};

}
