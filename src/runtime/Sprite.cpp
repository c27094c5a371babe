#include "runtime/Sprite.h"

namespace runtime {

Rect Sprite::localBounds() const
{
    Rect own = m_graphics ? m_graphics->bounds : Rect {};
    return own.united(DisplayObjectContainer::localBounds());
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
