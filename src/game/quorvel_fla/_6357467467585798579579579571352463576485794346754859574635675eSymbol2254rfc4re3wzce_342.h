#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// The person of lane 3: idles in a loop over frames 1 to 29; started at
// frame 40 screams and faints, and stops at 84.
class _6357467467585798579579579571352463576485794346754859574635675eSymbol2254rfc4re3wzce_342 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_6357467467585798579579579571352463576485794346754859574635675eSymbol2254rfc4re3wzce_342"; }
    void construct();

private:
    void frame29();
    void frame84();
};

}
