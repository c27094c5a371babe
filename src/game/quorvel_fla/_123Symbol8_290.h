#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// A bat flying off over the menu, once.
class _123Symbol8_290 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_123Symbol8_290"; }
    void construct();

private:
    void frame13();
};

}
