#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// A zombie's hand breaking out of the ground in the intro, once.
class _6357467467585798579579579571352463576485794346754859574635675e3433357356746463457468w468454653e5ytwrtyitui65364572468534763476857Symbol554rfc4re3wzce_337 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_6357467467585798579579579571352463576485794346754859574635675e3433357356746463457468w468454653e5ytwrtyitui65364572468534763476857Symbol554rfc4re3wzce_337"; }
    void construct();

private:
    void frame11();
};

}
