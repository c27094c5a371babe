#pragma once

#include <cairo.h>

namespace runtime {

// What the application draws over the stage each frame, such as a layer of
// native views laid over the game. The Renderer draws it after the stage,
// in the window and in pictures alike.
//
// The overlay works in screen points, the device screen's own units: the
// context it gets is scaled so that one unit is one point, whatever the
// size of the surface in pixels. pixelsPerPoint says how many surface
// pixels a point covers now (the device scale, or the window's current
// zoom), for lines and pictures that should fall on whole pixels.
class Overlay {
public:
    virtual ~Overlay() = default;

    // False while the overlay covers the whole screen with a view of its
    // own (another screen in front of the game): the stage is then not
    // drawn at all, only the background colour lies under the overlay.
    virtual bool showsStage() const { return true; }
    // Draws over the stage on a width by height points screen. The context
    // is saved and restored around the call.
    virtual void draw(cairo_t* cr, double width, double height, double pixelsPerPoint) = 0;
};

}
