#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// The hero's muzzle flash (`fire`): rests on an empty frame 1; started at
// frame 2 it blazes and comes round to rest again.
class Symbol2154rfc4re3wzce_385 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::Symbol2154rfc4re3wzce_385"; }
    void construct();

private:
    void frame1();
};

}
