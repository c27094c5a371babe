#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// The person of lane 1: idles in a loop over frames 1 to 39; started at
// frame 40 screams and faints, and stops at 86.
class _6357467467585798579579579571352463576485794346754859574635675e3433357356746463457468w468Symbol1254rfc4re3wzce_326 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_6357467467585798579579579571352463576485794346754859574635675e3433357356746463457468w468Symbol1254rfc4re3wzce_326"; }
    void construct();

private:
    void frame39();
    void frame86();
};

}
