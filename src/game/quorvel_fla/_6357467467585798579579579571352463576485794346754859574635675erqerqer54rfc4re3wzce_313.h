#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// The person of lane 4: idles in a loop over frames 1 to 38; started at
// frame 40 screams and faints, and stops at 96.
class _6357467467585798579579579571352463576485794346754859574635675erqerqer54rfc4re3wzce_313 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_6357467467585798579579579571352463576485794346754859574635675erqerqer54rfc4re3wzce_313"; }
    void construct();

private:
    void frame38();
    void frame96();
};

}
