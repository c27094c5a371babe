#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

class zombie;

namespace quorvel_fla {

// The intro's whoosh: a gust that sweeps in and drops the title, with the
// whoosh sound at frame 99.
class _12365656567135246357648579WR6YE757457468Symbol7_262 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_12365656567135246357648579WR6YE757457468Symbol7_262"; }
    void construct();

private:
    // The root of the display list, the document.
    std::shared_ptr<zombie> document() const;
    void frame1();
    void frame99();
    void frame131();
};

}
