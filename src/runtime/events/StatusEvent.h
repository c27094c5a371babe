/*
 * Declares the status event, whose code and level texts are both fixed at construction. Its
 * property table adds them, read-only, to the inherited event properties. It does not bubble
 * unless told to.
 */
#pragma once

#include "runtime/events/Event.h"

namespace runtime {

// A status report of an extension context: a code and a level, both texts.
class StatusEvent : public Event {
public:
    static constexpr const char* STATUS = "status";

    // Code and level default to empty strings when none are given.
    StatusEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string code = {}, std::string level = {})
        : Event(std::move(type), bubbles, cancelable), m_code(std::move(code)), m_level(std::move(level)) { }

    std::string className() const override { return "flash.events::StatusEvent"; }

    const std::string& code() const { return m_code; }
    const std::string& level() const { return m_level; }

    const PropertyTable& properties() const override { return propertyTable(); }
    static const PropertyTable& propertyTable();

private:
    std::string m_code;
    std::string m_level;
};

inline const PropertyTable& StatusEvent::propertyTable()
{
    static const PropertyTable table = PropertyTable::of<StatusEvent>(Event::propertyTable(), {
        { "code", [](const StatusEvent& e) { return Value(e.m_code); } },
        { "level", [](const StatusEvent& e) { return Value(e.m_level); } },
    });
    return table;
}

}
