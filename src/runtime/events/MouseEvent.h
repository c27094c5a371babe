/*
 * Declares the mouse event, which carries one position local to the object and one on the stage.
 * Its script property table adds all four coordinates, read-only, to the inherited event
 * properties. It bubbles unless told otherwise.
 */
#pragma once

#include "runtime/events/Event.h"

namespace runtime {

// A mouse press, release or click on an interactive object; it bubbles.
class MouseEvent : public Event {
public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";

    // The local position is fixed here; the stage position is not a constructor argument.
    MouseEvent(std::string type, bool bubbles = true, bool cancelable = false, double localX = 0, double localY = 0)
        : Event(std::move(type), bubbles, cancelable), m_localX(localX), m_localY(localY) { }

    std::string className() const override { return "flash.events::MouseEvent"; }

    double localX() const { return m_localX; }
    double localY() const { return m_localY; }
    double stageX() const { return m_stageX; }
    double stageY() const { return m_stageY; }
    // Until this is called the stage position stays 0, 0, and script reads those zeros.
    void setStagePosition(double x, double y) { m_stageX = x; m_stageY = y; }

    const PropertyTable& properties() const override { return propertyTable(); }
    static const PropertyTable& propertyTable();

private:
    double m_localX, m_localY;
    double m_stageX = 0, m_stageY = 0;
};

inline const PropertyTable& MouseEvent::propertyTable()
{
    static const PropertyTable table = PropertyTable::of<MouseEvent>(Event::propertyTable(), {
        { "localX", [](const MouseEvent& e) { return Value(e.m_localX); } },
        { "localY", [](const MouseEvent& e) { return Value(e.m_localY); } },
        { "stageX", [](const MouseEvent& e) { return Value(e.m_stageX); } },
        { "stageY", [](const MouseEvent& e) { return Value(e.m_stageY); } },
    });
    return table;
}

}
