/*
 * Keeps target-action entries, each with an event mask, and turns touch calls into control events.
 * touchesBegan starts tracking and sends touch-down; moves send drag events and keep the highlight
 * matching whether the point is inside; ending or cancelling stops tracking and sends the last
 * event. Moves, ends and cancels without a begin do nothing.
 */
#include "ios/UIControl.h"

#include <algorithm>

namespace ios {

UIControl::UIControl(CGRect frame)
    : UIView(frame)
{
}

void UIControl::addTarget(const void* target, Action action, uint32_t controlEvents)
{
    // An empty action or a zero event mask adds nothing.
    if (!action || !controlEvents)
        return;
    m_targets.push_back({ target, std::make_shared<Action>(std::move(action)), controlEvents });
}

void UIControl::removeTarget(const void* target, uint32_t controlEvents)
{
    for (auto& entry : m_targets) {
        // Only the given events are cleared for that target; an entry is dropped once no events
        // remain.
        if (entry.target == target)
            entry.events &= ~controlEvents;
    }
    std::erase_if(m_targets, [](const Entry& e) { return e.events == 0; });
}

void UIControl::sendActionsForControlEvents(uint32_t controlEvents)
{
    // The control and the actions stay alive while actions run: an action
    // may take the control off the screen or remove targets.
    UIViewPtr protector = shared_from_this();
    // Due actions are gathered first, so actions that add or remove targets don't change the list
    // being walked.
    std::vector<std::shared_ptr<Action>> due;
    for (auto& entry : m_targets) {
        if (entry.events & controlEvents)
            due.push_back(entry.action);
    }
    for (auto& action : due)
        (*action)();
}

void UIControl::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    changeDrawing([&] { m_highlighted = highlighted; });
}

void UIControl::touchesBegan(CGPoint point)
{
    (void)point;
    if (!m_enabled)
        return;
    m_tracking = true;
    m_touchInside = true;
    setHighlighted(true);
    sendActionsForControlEvents(UIControlEventTouchDown);
}

void UIControl::touchesMoved(CGPoint point)
{
    if (!m_tracking)
        return;
    bool inside = pointInside(point);
    bool was = m_touchInside;
    m_touchInside = inside;
    setHighlighted(inside);
    // Crossing the edge sends enter or exit; staying on the same side sends drag inside or
    // outside.
    if (inside != was)
        sendActionsForControlEvents(inside ? UIControlEventTouchDragEnter : UIControlEventTouchDragExit);
    else
        sendActionsForControlEvents(inside ? UIControlEventTouchDragInside : UIControlEventTouchDragOutside);
}

void UIControl::touchesEnded(CGPoint point)
{
    if (!m_tracking)
        return;
    bool inside = pointInside(point);
    m_tracking = false;
    m_touchInside = false;
    setHighlighted(false);
    sendActionsForControlEvents(inside ? UIControlEventTouchUpInside : UIControlEventTouchUpOutside);
}

void UIControl::touchesCancelled()
{
    if (!m_tracking)
        return;
    m_tracking = false;
    m_touchInside = false;
    setHighlighted(false);
    sendActionsForControlEvents(UIControlEventTouchCancel);
}

}
