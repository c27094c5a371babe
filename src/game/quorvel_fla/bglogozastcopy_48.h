#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// The sponsor's logo spinning in and glowing, once.
class bglogozastcopy_48 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::bglogozastcopy_48"; }
    void construct();

private:
    void frame315();
};

}
