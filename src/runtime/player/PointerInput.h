#pragma once

#include <cstdint>
#include <functional>

namespace runtime {

// One pointer event as the screen saw it: a position in screen points (the
// device screen's own units, before the stage's fitting), and for the wheel
// how far it turned.
struct PointerInput {
    enum class Kind { Down, Move, Up, Wheel };
    Kind kind = Kind::Move;
    double x = 0;
    double y = 0;
    // Wheel steps: positive to the right and away from the user.
    double wheelX = 0;
    double wheelY = 0;
};

// Sees each pointer event before the stage does; returns true to take it.
// A hook that takes a press also gets the moves up to and including the
// release that ends it, whatever it returns for them; the stage sees none
// of them.
using PointerHook = std::function<bool(const PointerInput& input)>;

// Decides whether a key press or release reaches the stage; false keeps it
// away from the stage.
using KeyFilter = std::function<bool(uint32_t keyCode, bool down)>;

}
