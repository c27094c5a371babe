/*
 * Resolves an event's target and current target, and builds its script property table. During a
 * per-frame pass the frame target answers both questions through self. Otherwise the weak links
 * are locked, giving null once the dispatcher is gone.
 */
#include "runtime/events/Event.h"

#include "runtime/events/EventDispatcher.h"

namespace runtime {

std::shared_ptr<EventDispatcher> Event::target() const
{
    return m_frameTarget ? m_frameTarget->self<EventDispatcher>() : m_target.lock();
}

std::shared_ptr<EventDispatcher> Event::currentTarget() const
{
    return m_frameTarget ? m_frameTarget->self<EventDispatcher>() : m_currentTarget.lock();
}

const PropertyTable& Event::propertyTable()
{
    using E = Event;
    static const PropertyTable table = PropertyTable::of<E>(Object::propertyTable(), {
        { "type", [](const E& e) { return Value(e.m_type); } },
        { "bubbles", [](const E& e) { return Value(e.m_bubbles); } },
        { "cancelable", [](const E& e) { return Value(e.m_cancelable); } },
        { "eventPhase", [](const E& e) { return Value(static_cast<uint32_t>(e.m_eventPhase)); } },
        { "target", [](const E& e) { return Value(ObjectPtr(e.target())); } },
        { "currentTarget", [](const E& e) { return Value(ObjectPtr(e.currentTarget())); } },
    });
    return table;
}

}
