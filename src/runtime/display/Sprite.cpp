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
    if (shapeFlag && m_graphics && Shape::hitsArtwork(*this, *m_graphics, stageX, stageY))
        return true;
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
    if (name == "buttonMode")
        setButtonMode(value.toBoolean());
    else
        DisplayObjectContainer::setProperty(name, value);
}

}
