#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// A gravestone pushing up out of the menu's hill, once.
class _12365656567135246357648579WR6YE757457468243654785687Sprite49_268 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_12365656567135246357648579WR6YE757457468243654785687Sprite49_268"; }
    void construct();

private:
    void frame10();
};

}
