#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/artwork/Graphics.h"

namespace runtime {

// A display object that draws vector artwork and holds no children.
class Shape : public DisplayObject {
public:
    Shape() = default;
    explicit Shape(GraphicsPtr graphics) : m_graphics(std::move(graphics)) { }

    std::string className() const override { return "flash.display::Shape"; }

    const GraphicsPtr& graphics() const { return m_graphics; }
    void setGraphics(GraphicsPtr g) { m_graphics = std::move(g); }

    Rect localBounds() const override { return m_graphics ? m_graphics->bounds : Rect {}; }
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const override;

    // Whether a stage point falls on the fills or strokes of artwork drawn
    // in the object's own space. Sprites test their own artwork with it.
    static bool hitsArtwork(const DisplayObject& object, const Graphics& graphics, double stageX, double stageY);

private:
    GraphicsPtr m_graphics;
};

using ShapePtr = std::shared_ptr<Shape>;

}
