#pragma once

#include "runtime/artwork/Geometry.h"
#include "runtime/artwork/Graphics.h"
#include "runtime/render/DrawList.h"
#include "runtime/render/Overlay.h"
#include "runtime/render/PixelRect.h"
#include "runtime/script/Result.h"

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

namespace runtime {

class Stage;

// Draws a stage's display list with cairo onto a surface of any size. The
// stage is fitted to the surface by its scaleMode and align, the way the
// runtime fits the stage to the screen. Text always uses DejaVu Sans with
// fixed font options, so a picture comes out the same on every machine.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The colour painted behind the stage (the document's background).
    Color background() const { return m_background; }
    void setBackground(Color color) { m_background = color; }

    // The device screen's size in points, which the overlay draws in; the
    // surface rendered on covers the whole screen. Zero (the default) takes
    // each surface's pixels for points.
    void setScreenSize(double width, double height)
    {
        m_screenWidth = width;
        m_screenHeight = height;
    }
    // What is drawn over the stage; null for nothing.
    void setOverlay(std::shared_ptr<Overlay> overlay)
    {
        m_overlay = std::move(overlay);
        invalidate();
    }
    const std::shared_ptr<Overlay>& overlay() const { return m_overlay; }

    // Draws one frame into the context, filling width by height device
    // pixels from the context's current origin: the background, the whole
    // stage (unless the overlay hides it), then the overlay in screen
    // points. The window and pictures both draw through here.
    void render(const Stage& stage, cairo_t* cr, int width, int height) const;

    // Brings a surface that holds the previous frame drawn through here up
    // to date, and returns the device rectangles it repainted; an empty
    // list means nothing changed and nothing needs presenting. The first
    // call, a call after invalidate and a change of size, background,
    // screen size or overlay repaint everything; otherwise only where the
    // stage's drawing changed since the last call (DrawList::changedSince)
    // and where the overlay says it did (Overlay::changedAreas) is
    // repainted, clipped, and the pixels come out as a whole render would
    // draw them. While the overlay hides the stage, the stage is not looked
    // at; it is repainted whole when it shows again.
    std::vector<PixelRect> renderChanged(const Stage& stage, cairo_t* cr, int width, int height);
    // Makes the next renderChanged repaint the whole surface, for a surface
    // that no longer holds the last frame drawn through it.
    void invalidate() { m_kept.valid = false; }

    // Renders the stage into a width by height picture and writes it as a
    // PNG file; on failure the result says why, naming the file.
    [[nodiscard]] Result<void> writePng(const Stage& stage, const std::string& path, int width, int height) const;

    // Maps stage coordinates to surface coordinates for a surface of the
    // given size, by the stage's scaleMode and align. Its inverse takes a
    // pointer position on the surface back to the stage.
    static Matrix stageTransform(const Stage& stage, double width, double height);

    // A new copy of the font options every picture is drawn with, for
    // measuring text as it will be drawn; the caller destroys it.
    static cairo_font_options_t* createFontOptions();


private:
    // What the last renderChanged drew from.
    struct Kept {
        bool valid = false;
        int width = 0;
        int height = 0;
        Color background;
        double screenWidth = 0;
        double screenHeight = 0;
        bool showsStage = true;
        DrawList list;
    };

    DrawList drawList(const Stage& stage, bool showsStage, int width, int height) const;
    // The rectangles that repaint the changed areas, none overlapping.
    static std::vector<PixelRect> repaintAreas(const DrawList& list, const std::vector<PixelRect>& changed, int width, int height);
    // Paints the background, the list and the overlay within the area.
    void paint(const DrawList& list, cairo_t* cr, int width, int height, const PixelRect& area) const;
    void drawStep(const DrawList::Step& step, cairo_t* cr) const;
    void drawGraphics(const Graphics& graphics, cairo_t* cr) const;
    void drawText(const DrawList::Step& step, cairo_t* cr) const;

    void drawOverlay(cairo_t* cr, int width, int height) const;
    // The overlay's own changes since it was last asked, in pixels.
    std::vector<PixelRect> overlayChanges(int width, int height) const;

    Color m_background { 0xFFFFFF, 1 };
    double m_screenWidth = 0;
    double m_screenHeight = 0;
    std::shared_ptr<Overlay> m_overlay;
    cairo_font_options_t* m_fontOptions = nullptr;
    Kept m_kept;
};

}
