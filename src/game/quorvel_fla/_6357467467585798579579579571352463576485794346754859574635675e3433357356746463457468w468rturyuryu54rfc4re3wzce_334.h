/*
 * Declares a clip class that reports its namespaced name through className, exposes construct for
 * setup and keeps a single private handler, frame79.
 */
#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// The intro's tagline fading in, once.
class _6357467467585798579579579571352463576485794346754859574635675e3433357356746463457468w468rturyuryu54rfc4re3wzce_334 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_6357467467585798579579579571352463576485794346754859574635675e3433357356746463457468w468rturyuryu54rfc4re3wzce_334"; }
    void construct();

private:
    void frame79();
};

}
