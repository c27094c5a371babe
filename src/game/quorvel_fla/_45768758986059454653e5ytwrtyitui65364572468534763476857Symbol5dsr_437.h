#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// A lantern lighting up on the menu's hill, once.
class _45768758986059454653e5ytwrtyitui65364572468534763476857Symbol5dsr_437 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_45768758986059454653e5ytwrtyitui65364572468534763476857Symbol5dsr_437"; }
    void construct();

private:
    void frame11();
};

}
