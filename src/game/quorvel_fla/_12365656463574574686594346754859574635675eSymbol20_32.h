#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// A zombie rising beside the menu's title, once.
class _12365656463574574686594346754859574635675eSymbol20_32 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_12365656463574574686594346754859574635675eSymbol20_32"; }
    void construct();

private:
    void frame56();
};

}
