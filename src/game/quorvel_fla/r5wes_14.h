#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// A second street lamp of the play screen flickering on, once.
class r5wes_14 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::r5wes_14"; }
    void construct();

private:
    void frame13();
};

}
