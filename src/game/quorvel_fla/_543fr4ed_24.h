#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// The title at rest, on the menu.
class _543fr4ed_24 : public runtime::MovieClip {
public:
    std::shared_ptr<runtime::MovieClip> title;

    std::string className() const override { return "quorvel_fla::_543fr4ed_24"; }
    void construct();

private:
    void frame1();
};

}
