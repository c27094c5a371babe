/*
 * Declares a timeline clip class. className returns its full namespace-qualified name, construct
 * is the public setup call, and frame8 is the only frame handler it declares, kept private.
 */
#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// A gravestone rising in the intro, once.
class _6357467467585798579579579571352463576485794346754859574635675e3433357356746463457468w4682463424764578353574268649357243654785687Sprite54454rfc4re3wzce_338 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_6357467467585798579579579571352463576485794346754859574635675e3433357356746463457468w4682463424764578353574268649357243654785687Sprite54454rfc4re3wzce_338"; }
    void construct();

private:
    void frame8();
};

}
