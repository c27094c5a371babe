/*
 * Declares the clip class: className reports its namespace-qualified name, construct is the public
 * setup entry, and frame25 is the private script that stops it.
 */
#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// The menu's tagline sliding in, once.
class _123656565672345547446767856568Symbol6_6 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_123656565672345547446767856568Symbol6_6"; }
    void construct();

private:
    void frame25();
};

}
