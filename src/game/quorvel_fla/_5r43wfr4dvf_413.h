#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// The game-over bite (`eat`): rests on an empty frame 1; started at frame 2
// the zombie gets the hero, and it stops at frame 67.
class _5r43wfr4dvf_413 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_5r43wfr4dvf_413"; }
    void construct();

private:
    void frame1();
    void frame67();
};

}
