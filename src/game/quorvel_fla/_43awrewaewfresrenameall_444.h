#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// The sound toggle: frame 1 shows the sound on, frame 2 off.
class _43awrewaewfresrenameall_444 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_43awrewaewfresrenameall_444"; }
    void construct();

private:
    void frame1();
    void frame2();
};

}
