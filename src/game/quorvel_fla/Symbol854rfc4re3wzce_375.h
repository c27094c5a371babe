#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// The hero. Rests on frame 1; a shot plays frames 2 to 13, which sends him
// back to rest; frame 14 is the pose after a miss.
class Symbol854rfc4re3wzce_375 : public runtime::MovieClip {
public:
    std::shared_ptr<runtime::MovieClip> fire;

    std::string className() const override { return "quorvel_fla::Symbol854rfc4re3wzce_375"; }
    void construct();

private:
    void frame1();
    void frame13();
};

}
