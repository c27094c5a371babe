#include "runtime/display/Stage.h"

#include <algorithm>

namespace runtime {

void Stage::setFrameRate(double v)
{
    if (v != v)
        return;
    m_frameRate = std::clamp(v, 0.01, 1000.0);
}

void Stage::childAdded(const DisplayObjectPtr& child)
{
    if (m_document.expired())
        m_document = child;
}

Value Stage::getProperty(std::string_view name) const
{
    if (name == "displayState")
        return Value(m_displayState);
    if (name == "scaleMode")
        return Value(m_scaleMode);
    if (name == "align")
        return Value(m_align);
    if (name == "frameRate")
        return Value(m_frameRate);
    if (name == "stageWidth")
        return Value(static_cast<int32_t>(m_stageWidth));
    if (name == "stageHeight")
        return Value(static_cast<int32_t>(m_stageHeight));
    return DisplayObjectContainer::getProperty(name);
}

void Stage::setProperty(std::string_view name, const Value& value)
{
    if (name == "displayState")
        setDisplayState(value.toString());
    else if (name == "scaleMode")
        setScaleMode(value.toString());
    else if (name == "align")
        setAlign(value.toString());
    else if (name == "frameRate")
        setFrameRate(value.toNumber());
    else
        DisplayObjectContainer::setProperty(name, value);
}

}
