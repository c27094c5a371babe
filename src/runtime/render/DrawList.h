#pragma once

#include "runtime/artwork/Geometry.h"
#include "runtime/artwork/Graphics.h"
#include "runtime/artwork/SymbolDefinition.h"
#include "runtime/artwork/TextFormat.h"
#include "runtime/render/PixelRect.h"

#include <string>
#include <vector>

namespace runtime {

class DisplayObject;

// One frame's drawing of a display list, flattened in drawing order: each
// piece of artwork, text or bitmap with its whole transform to the surface
// and the device pixels it can touch, and the alpha groups around them.
// The list holds what the drawing depends on by value (the artwork and the
// bitmap it shares, a copy of the text), so the list of an earlier frame
// can be set against this one's to find the pixels that may differ.
class DrawList {
public:
    struct Step {
        enum class Kind { Artwork, Text, Bitmap, BeginGroup, EndGroup };
        Kind kind = Kind::Artwork;
        // The object it comes from. Only compared between frames, never
        // followed: the object may be gone by the next frame.
        const DisplayObject* object = nullptr;
        // From the object's space to the surface's pixels.
        Matrix matrix;
        // The pixels the step can touch, within the surface. A group's are
        // those of its content.
        PixelRect bounds;
        GraphicsPtr graphics;          // Artwork
        SymbolDefinitionPtr bitmap;    // Bitmap
        std::string text;              // Text
        TextFormat format;
        double boxWidth = 0;
        double boxHeight = 0;
        double alpha = 1;              // groups: painted with this alpha
        int group = -1;                // the innermost enclosing BeginGroup
        int end = -1;                  // BeginGroup: its EndGroup
    };

    DrawList() = default;
    // The drawing of root and everything under it, the root carrying no
    // transform of its own beyond fit (the stage), on a width by height
    // surface.
    static DrawList build(const DisplayObject& root, const Matrix& fit, int width, int height);

    const std::vector<Step>& steps() const { return m_steps; }

    // The rectangles of the surface whose pixels can differ between the
    // frame drawn from before and the one drawn from this list: where a
    // piece of drawing came, went, changed in any way that shows (place,
    // artwork, text, alpha, the groups around it) or changed its order
    // against the others. They may overlap.
    std::vector<PixelRect> changedSince(const DrawList& before) const;

private:
    void add(const DisplayObject& object, const Matrix& matrix, int group);
    void addLeaf(Step step, const Rect& local, double margin);
    bool sameAsBefore(const Step& now, const DrawList& before, const Step& then) const;

    std::vector<Step> m_steps;
    int m_width = 0;
    int m_height = 0;
};

}
