/*
 * Declares a clip class that reports its namespaced name through className, exposes construct for
 * setup and keeps one private frame handler, frame56.
 */
#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// The splash's invitation to click the logo, pulsing once.
class _6357467467585798579579579571352463576485794346754859574635675e3433357356746Symbol2054rfc4re3wzce_367 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_6357467467585798579579579571352463576485794346754859574635675e3433357356746Symbol2054rfc4re3wzce_367"; }
    void construct();

private:
    void frame56();
};

}
