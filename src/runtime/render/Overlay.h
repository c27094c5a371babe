#pragma once

#include "runtime/artwork/Geometry.h"

#include <cairo.h>

#include <vector>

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
    // The areas, in points, where what draw would draw now may differ from
    // what it drew when this was last asked (everything, the first time);
    // none when nothing changed. The renderer asks once before each frame
    // it brings up to date and repaints those areas. By default the whole
    // screen, for an overlay that cannot tell.
    virtual std::vector<Rect> changedAreas(double width, double height, double pixelsPerPoint)
    {
        (void)pixelsPerPoint;
        return { Rect { 0, 0, width, height } };
    }
};

}
