/*
 * Declares the keyboard event, which carries a character code and a key code. Its property table
 * adds both codes to the inherited event properties for script reads. Unlike the base event, it
 * bubbles unless told otherwise.
 */
#pragma once

#include "runtime/events/Event.h"

#include <cstdint>

namespace runtime {

// A key going down or up, sent to the object with the focus (the stage
// when none); it bubbles.
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    // Both codes default to 0 when the caller gives none.
    KeyboardEvent(std::string type, bool bubbles = true, bool cancelable = false, uint32_t charCode = 0, uint32_t keyCode = 0)
        : Event(std::move(type), bubbles, cancelable), m_charCode(charCode), m_keyCode(keyCode) { }

    std::string className() const override { return "flash.events::KeyboardEvent"; }

    uint32_t keyCode() const { return m_keyCode; }
    // Only the key code can change after construction; the character code stays as given.
    void setKeyCode(uint32_t code) { m_keyCode = code; }
    uint32_t charCode() const { return m_charCode; }

    const PropertyTable& properties() const override { return propertyTable(); }
    static const PropertyTable& propertyTable();

private:
    uint32_t m_charCode;
    uint32_t m_keyCode;
};

inline const PropertyTable& KeyboardEvent::propertyTable()
{
    static const PropertyTable table = PropertyTable::of<KeyboardEvent>(Event::propertyTable(), {
        { "keyCode", [](const KeyboardEvent& e) { return Value(e.m_keyCode); } },
        { "charCode", [](const KeyboardEvent& e) { return Value(e.m_charCode); } },
    });
    return table;
}

}
