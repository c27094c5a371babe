/*
 * Declares a timeline clip class with a namespaced className, a public construct entry and one
 * private handler for frame 105.
 */
#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// The moon rising over the intro, once.
class _6357467467585798579579579571352463576485794346754859574635675e4676876954rfc4re3wzce_350 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_6357467467585798579579579571352463576485794346754859574635675e4676876954rfc4re3wzce_350"; }
    void construct();

private:
    void frame105();
};

}
