/*
 * Declares a timeline clip class whose className gives its full namespaced name; construct is the
 * public setup call and frame46 is its only declared frame handler.
 */
#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// A bat crossing the intro's sky, once.
class _6357467467585798579579579571352463576485794346754859574635675e3433357356746463457468w468Symbol2054rfc4re3wzce_336 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_6357467467585798579579579571352463576485794346754859574635675e3433357356746463457468w468Symbol2054rfc4re3wzce_336"; }
    void construct();

private:
    void frame46();
};

}
