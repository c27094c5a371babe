#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// The person of lane 2: idles in a loop over frames 1 to 21; started at
// frame 40 screams and faints, and stops at 76.
class _6357467467585798579579579571352463576485794346754859574635675e3433357356746Symbol454rfc4re3wzce_354 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_6357467467585798579579579571352463576485794346754859574635675e3433357356746Symbol454rfc4re3wzce_354"; }
    void construct();

private:
    void frame21();
    void frame76();
};

}
