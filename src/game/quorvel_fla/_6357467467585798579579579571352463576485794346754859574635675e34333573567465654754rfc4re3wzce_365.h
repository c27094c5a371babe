#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// A ring of sparkles turning round the sponsor's logo, once.
class _6357467467585798579579579571352463576485794346754859574635675e34333573567465654754rfc4re3wzce_365 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_6357467467585798579579579571352463576485794346754859574635675e34333573567465654754rfc4re3wzce_365"; }
    void construct();

private:
    void frame76();
};

}
