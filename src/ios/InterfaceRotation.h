#pragma once

namespace ios {

// Turning the device, which only tests do: the stand-in's screen stays
// landscape, so the interface turns only between the two landscape
// orientations (3 and 4), and only when the window's root view controller
// allows it. Then the status bar takes the new orientation and the root
// controller hears willAnimateRotationToInterfaceOrientation.
class InterfaceRotation {
public:
    static constexpr double duration = 0.3;

    // Whether the interface turned.
    static bool rotateTo(int orientation);
};

}
