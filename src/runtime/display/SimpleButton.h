#pragma once

#include "runtime/display/InteractiveObject.h"

namespace runtime {

// A button drawn by its up, over or down state object (the up state stands
// in for a missing one) and hit-tested by its hit state. The state objects
// are not on the display list.
class SimpleButton : public InteractiveObject {
public:
    enum class State { Up, Over, Down };

    std::string className() const override { return "flash.display::SimpleButton"; }

    const DisplayObjectPtr& upState() const { return m_up; }
    const DisplayObjectPtr& overState() const { return m_over; }
    const DisplayObjectPtr& downState() const { return m_down; }
    const DisplayObjectPtr& hitTestState() const { return m_hit; }
    void setStates(DisplayObjectPtr up, DisplayObjectPtr over, DisplayObjectPtr down, DisplayObjectPtr hit);

    State state() const { return m_state; }
    void setState(State s) { m_state = s; }
    // The state object drawn now.
    DisplayObjectPtr currentStateObject() const;

    bool useHandCursor() const { return m_useHandCursor; }
    void setUseHandCursor(bool v) { m_useHandCursor = v; }

    Rect localBounds() const override { return transformedBounds(Matrix {}); }
    Rect transformedBounds(const Matrix& toTarget) const override;
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const override;

private:
    DisplayObjectPtr m_up, m_over, m_down, m_hit;
    State m_state = State::Up;
    bool m_useHandCursor = true;
};

}
