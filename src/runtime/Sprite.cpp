/*
 * Adds the sprite's own graphics to the container's bounds and hit test, and handles the
 * buttonMode property itself.
 */
#include "runtime/Sprite.h"

namespace runtime {

Rect Sprite::transformedBounds(const Matrix& toTarget) const
{
    Rect own = m_graphics ? toTarget.map(m_graphics->bounds) : Rect {};
    return own.united(DisplayObjectContainer::transformedBounds(toTarget));
}

bool Sprite::hitTestPoint(double stageX, double stageY, bool shapeFlag) const
{
    // Only a shape test looks at the graphics, and only at their bounding box, after mapping the
    // stage point into local space by the inverted concatenated matrix; a miss still asks the
    // container.
    if (shapeFlag && m_graphics) {
        Point local = concatenatedMatrix().inverted().apply({ stageX, stageY });
        if (m_graphics->bounds.contains(local.x, local.y))
            return true;
    }
    return DisplayObjectContainer::hitTestPoint(stageX, stageY, shapeFlag);
}

Value Sprite::getProperty(std::string_view name) const
{
    if (name == "buttonMode")
        return Value(m_buttonMode);
    return DisplayObjectContainer::getProperty(name);
}

void Sprite::setProperty(std::string_view name, const Value& value)
{
    // Any value is taken by its boolean conversion.
    if (name == "buttonMode")
        setButtonMode(value.toBoolean());
    else
        DisplayObjectContainer::setProperty(name, value);
}

}
