/*
 * Declares a timeline clip class with a namespaced className, a public construct entry point and
 * one private handler, frame6.
 */
#pragma once

#include "runtime/timeline/MovieClip.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// A twinkle on the menu's title, once.
class _45768758986059454653e5ytwrtyitui65364572468573468768509U56364758946903657568794678767908_436 : public runtime::MovieClip {
public:
    std::string className() const override { return "quorvel_fla::_45768758986059454653e5ytwrtyitui65364572468573468768509U56364758946903657568794678767908_436"; }
    void construct();

private:
    void frame6();
};

}
