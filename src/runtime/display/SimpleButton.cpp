#include "runtime/display/SimpleButton.h"

namespace runtime {

void SimpleButton::setStates(DisplayObjectPtr up, DisplayObjectPtr over, DisplayObjectPtr down, DisplayObjectPtr hit)
{
    m_up = std::move(up);
    m_over = std::move(over);
    m_down = std::move(down);
    m_hit = std::move(hit);
}

DisplayObjectPtr SimpleButton::currentStateObject() const
{
    switch (m_state) {
    case State::Over:
        return m_over ? m_over : m_up;
    case State::Down:
        return m_down ? m_down : m_up;
    case State::Up:
        break;
    }
    return m_up;
}

Rect SimpleButton::transformedBounds(const Matrix& toTarget) const
{
    auto shown = currentStateObject();
    if (!shown)
        return {};
    return shown->transformedBounds(toTarget * shown->transformMatrix());
}

bool SimpleButton::hitTestPoint(double stageX, double stageY, bool shapeFlag) const
{
    if (!m_hit)
        return DisplayObject::hitTestPoint(stageX, stageY, shapeFlag);
    // The hit state is not on the display list, so its own space lies in
    // this button's: map the point there and let the state test its
    // artwork (or its box, without the shape flag).
    Point local = concatenatedMatrix().inverted().apply({ stageX, stageY });
    if (shapeFlag)
        return m_hit->hitTestPoint(local.x, local.y, true);
    return m_hit->transformedBounds(m_hit->transformMatrix()).contains(local.x, local.y);
}

}
