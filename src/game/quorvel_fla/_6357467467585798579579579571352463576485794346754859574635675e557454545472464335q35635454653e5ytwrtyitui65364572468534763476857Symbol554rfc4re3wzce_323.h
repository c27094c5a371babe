/*
 * Declares a timeline clip class. className gives back its full namespaced name, construct sets it
 * up, and a single private handler, frame11, is declared for its timeline.
 */
#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// The result panel's heading dropping in, once.
class _6357467467585798579579579571352463576485794346754859574635675e557454545472464335q35635454653e5ytwrtyitui65364572468534763476857Symbol554rfc4re3wzce_323 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_6357467467585798579579579571352463576485794346754859574635675e557454545472464335q35635454653e5ytwrtyitui65364572468534763476857Symbol554rfc4re3wzce_323"; }
    void construct();

private:
    void frame11();
};

}
