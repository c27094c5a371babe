#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// A cross rising on the menu's hill, once.
class _457687589860596356473568579684652365446Symbol8dsr_387 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_457687589860596356473568579684652365446Symbol8dsr_387"; }
    void construct();

private:
    void frame8();
};

}
