/*
 * Gives a sprite its own artwork on top of the container's behaviour: its bounds unite the
 * artwork's box with the children's boxes.
 */
#include "runtime/display/Sprite.h"

#include "runtime/display/Shape.h"

namespace runtime {

Rect Sprite::transformedBounds(const Matrix& toTarget) const
{
    Rect own = m_graphics ? toTarget.map(m_graphics->bounds) : Rect {};
    return own.united(DisplayObjectContainer::transformedBounds(toTarget));
}

bool Sprite::hitTestPoint(double stageX, double stageY, bool shapeFlag) const
{
    // A hit on the sprite's own artwork outline ends the test. Otherwise the container tests its
    // children, or the box without shapeFlag.
    if (shapeFlag && m_graphics && Shape::hitsArtwork(*this, *m_graphics, stageX, stageY))
        return true;
    return DisplayObjectContainer::hitTestPoint(stageX, stageY, shapeFlag);
}

const PropertyTable& Sprite::propertyTable()
{
    static const PropertyTable table = PropertyTable::of<Sprite>(DisplayObjectContainer::propertyTable(), {
        { "buttonMode", [](const Sprite& s) { return Value(s.m_buttonMode); }, [](Sprite& s, const Value& v) { s.setButtonMode(v.toBoolean()); } },
    });
    return table;
}

}
