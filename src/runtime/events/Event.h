#pragma once

#include "runtime/script/Object.h"

#include <memory>
#include <string>

namespace runtime {

class EventDispatcher;

// A script event. Dispatching sets target and currentTarget.
class Event : public Object {
public:
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : m_type(std::move(type)), m_bubbles(bubbles), m_cancelable(cancelable) { }

    std::string className() const override { return "flash.events::Event"; }

    const std::string& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }

    std::shared_ptr<EventDispatcher> target() const;
    std::shared_ptr<EventDispatcher> currentTarget() const;

    // 1 capturing, 2 at the target, 3 bubbling.
    int eventPhase() const { return m_eventPhase; }

    void stopPropagation() { m_stopPropagation = true; }
    void stopImmediatePropagation() { m_stopPropagation = m_stopImmediate = true; }
    void preventDefault() { if (m_cancelable) m_defaultPrevented = true; }
    bool isDefaultPrevented() const { return m_defaultPrevented; }

    const PropertyTable& properties() const override { return propertyTable(); }
    static const PropertyTable& propertyTable();

private:
    friend class EventDispatcher;
    friend class EnterFrame;
    std::string m_type;
    bool m_bubbles;
    bool m_cancelable;
    std::weak_ptr<EventDispatcher> m_target;
    std::weak_ptr<EventDispatcher> m_currentTarget;
    // During an ENTER_FRAME pass, the object whose turn it is: both the
    // target and the current target, kept alive by the pass. It stands in
    // for the two links above, which would otherwise take and drop two
    // references per object per frame; a dispatch of this event through
    // dispatchEvent clears it and sets them.
    EventDispatcher* m_frameTarget = nullptr;
    int m_eventPhase = 0;
    bool m_stopPropagation = false;
    bool m_stopImmediate = false;
    bool m_defaultPrevented = false;
};

using EventPtr = std::shared_ptr<Event>;

}
