/*
 * Declares the title clip class. Its public title child pointer is bound by name in construct, and
 * it has two private frame scripts.
 */
#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// The title flying in and settling.
class _12365656Symbol2_291 : public runtime::MovieClip {
public:
    std::shared_ptr<runtime::MovieClip> title;

    std::string className() const override { return "quorvel_fla::_12365656Symbol2_291"; }
    void construct();

private:
    void frame1();
    void frame14();
};

}
