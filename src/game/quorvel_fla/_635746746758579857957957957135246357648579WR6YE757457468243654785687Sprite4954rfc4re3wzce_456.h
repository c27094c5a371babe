/*
 * Declares a clip class with a namespaced className, a public construct and a single private
 * handler for its first frame.
 */
#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// A notice that rests on an empty frame 1.
class _635746746758579857957957957135246357648579WR6YE757457468243654785687Sprite4954rfc4re3wzce_456 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_635746746758579857957957957135246357648579WR6YE757457468243654785687Sprite4954rfc4re3wzce_456"; }
    void construct();

private:
    void frame1();
};

}
