/*
 * Adds the stage's own rules: frame-rate clamping, choosing the document from the children added,
 * and the script property table.
 */
#include "runtime/display/Stage.h"

#include <algorithm>

namespace runtime {

void Stage::setFrameRate(double v)
{
    // NaN fails v == v, so the current rate stays. Otherwise 5000 becomes 1000 and 0 becomes 0.01.
    if (v != v)
        return;
    m_frameRate = std::clamp(v, 0.01, 1000.0);
}

void Stage::childAdded(const DisplayObjectPtr& child)
{
    // A document that setDocument named and is still alive is kept. Once the document is
    // destroyed, the next child added takes its place.
    if (m_document.expired())
        m_document = child;
}

const PropertyTable& Stage::propertyTable()
{
    using S = Stage;
    // stageWidth and stageHeight are read-only and truncated to int32; the other four also take
    // script writes.
    static const PropertyTable table = PropertyTable::of<S>(DisplayObjectContainer::propertyTable(), {
        { "displayState", [](const S& s) { return Value(s.m_displayState); }, [](S& s, const Value& v) { s.setDisplayState(v.toString()); } },
        { "scaleMode", [](const S& s) { return Value(s.m_scaleMode); }, [](S& s, const Value& v) { s.setScaleMode(v.toString()); } },
        { "align", [](const S& s) { return Value(s.m_align); }, [](S& s, const Value& v) { s.setAlign(v.toString()); } },
        { "frameRate", [](const S& s) { return Value(s.m_frameRate); }, [](S& s, const Value& v) { s.setFrameRate(v.toNumber()); } },
        { "stageWidth", [](const S& s) { return Value(static_cast<int32_t>(s.m_stageWidth)); } },
        { "stageHeight", [](const S& s) { return Value(static_cast<int32_t>(s.m_stageHeight)); } },
    });
    return table;
}

}
