/*
 * Declares a clip class whose className returns its namespaced name, with a public construct and
 * one private frame handler, frame26.
 */
#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// The instruction panel's keys popping up, once.
class _6357467467585798579579579571352463576485794346754859574635675e557454545472464335q35635467756754rfc4re3wzce_321 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_6357467467585798579579579571352463576485794346754859574635675e557454545472464335q35635467756754rfc4re3wzce_321"; }
    void construct();

private:
    void frame26();
};

}
