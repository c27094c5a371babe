#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

class zombie;

namespace quorvel_fla {

// The menu: its pieces come in, and at frame 17 it asks the document for
// the buttons.
class _65656567234Symbol3_300 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_65656567234Symbol3_300"; }
    void construct();

private:
    // The root of the display list, the document.
    std::shared_ptr<zombie> document() const;
    void frame17();
};

}
