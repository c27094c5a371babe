#include "runtime/events/Event.h"

#include "runtime/events/EventDispatcher.h"

namespace runtime {

Value Event::getProperty(std::string_view name) const
{
    if (name == "type")
        return Value(m_type);
    if (name == "bubbles")
        return Value(m_bubbles);
    if (name == "cancelable")
        return Value(m_cancelable);
    if (name == "eventPhase")
        return Value(static_cast<uint32_t>(m_eventPhase));
    if (name == "target")
        return Value(ObjectPtr(target()));
    if (name == "currentTarget")
        return Value(ObjectPtr(currentTarget()));
    return Object::getProperty(name);
}

}
