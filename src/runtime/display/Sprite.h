#pragma once

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/artwork/Graphics.h"

namespace runtime {

// A container with its own artwork; buttonMode shows a hand cursor over it.
class Sprite : public DisplayObjectContainer {
public:
    std::string className() const override { return "flash.display::Sprite"; }

    bool buttonMode() const { return m_buttonMode; }
    void setButtonMode(bool v) { m_buttonMode = v; }

    const GraphicsPtr& graphics() const { return m_graphics; }
    void setGraphics(GraphicsPtr g) { m_graphics = std::move(g); }

    Rect transformedBounds(const Matrix& toTarget) const override;
    // With shapeFlag, the sprite's own artwork counts by its outline; its
    // children count by their own test.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const override;

    const PropertyTable& properties() const override { return propertyTable(); }
    static const PropertyTable& propertyTable();

private:
    bool m_buttonMode = false;
    GraphicsPtr m_graphics;
};

using SpritePtr = std::shared_ptr<Sprite>;

}
