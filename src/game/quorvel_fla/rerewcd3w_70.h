#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

class zombie;

namespace quorvel_fla {

// The intro: starts the intro music at frame 1 and, at frame 260, stops and
// sends the document to the sponsor splash ("demo").
class rerewcd3w_70 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::rerewcd3w_70"; }
    void construct();

private:
    // The root of the display list, the document.
    std::shared_ptr<zombie> document() const;
    void frame1();
    void frame260();
};

}
