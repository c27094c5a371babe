#pragma once

#include "runtime/events/Event.h"

namespace runtime {

// A mouse press, release or click on an interactive object; it bubbles.
class MouseEvent : public Event {
public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";

    MouseEvent(std::string type, bool bubbles = true, bool cancelable = false, double localX = 0, double localY = 0)
        : Event(std::move(type), bubbles, cancelable), m_localX(localX), m_localY(localY) { }

    std::string className() const override { return "flash.events::MouseEvent"; }

    double localX() const { return m_localX; }
    double localY() const { return m_localY; }
    double stageX() const { return m_stageX; }
    double stageY() const { return m_stageY; }
    void setStagePosition(double x, double y) { m_stageX = x; m_stageY = y; }

    Value getProperty(std::string_view name) const override
    {
        if (name == "localX")
            return Value(m_localX);
        if (name == "localY")
            return Value(m_localY);
        if (name == "stageX")
            return Value(m_stageX);
        if (name == "stageY")
            return Value(m_stageY);
        return Event::getProperty(name);
    }

private:
    double m_localX, m_localY;
    double m_stageX = 0, m_stageY = 0;
};

}
