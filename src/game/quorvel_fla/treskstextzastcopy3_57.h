/*
 * Declares the clip class with its namespaced className, a public construct that registers
 * scripts, and the private frame31 stop script.
 */
#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// The splash's "presents" sliding in, once.
class treskstextzastcopy3_57 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::treskstextzastcopy3_57"; }
    void construct();

private:
    void frame31();
};

}
