#pragma once

#include "runtime/events/EventDispatcher.h"

#include <cstdint>

namespace runtime {

class LoaderInfo;
using LoaderInfoPtr = std::shared_ptr<LoaderInfo>;

// How far the animation file has loaded. The player owns one and updates
// it as it reads the file; script code reads bytesLoaded and bytesTotal.
class LoaderInfo : public EventDispatcher {
public:
    std::string className() const override { return "flash.display::LoaderInfo"; }

    uint32_t bytesLoaded() const { return m_bytesLoaded; }
    uint32_t bytesTotal() const { return m_bytesTotal; }

    // Records the player's progress in reading the file.
    void setProgress(uint32_t bytesLoaded, uint32_t bytesTotal)
    {
        m_bytesLoaded = bytesLoaded;
        m_bytesTotal = bytesTotal;
    }

    const PropertyTable& properties() const override { return propertyTable(); }
    static const PropertyTable& propertyTable();

private:
    uint32_t m_bytesLoaded = 0;
    uint32_t m_bytesTotal = 0;
};

inline const PropertyTable& LoaderInfo::propertyTable()
{
    static const PropertyTable table = PropertyTable::of<LoaderInfo>(EventDispatcher::propertyTable(), {
        { "bytesLoaded", [](const LoaderInfo& l) { return Value(l.m_bytesLoaded); } },
        { "bytesTotal", [](const LoaderInfo& l) { return Value(l.m_bytesTotal); } },
    });
    return table;
}

}
