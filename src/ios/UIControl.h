#pragma once

#include "ios/UIView.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace ios {

enum UIControlEvents : uint32_t {
    UIControlEventTouchDown = 1 << 0,
    UIControlEventTouchDragInside = 1 << 2,
    UIControlEventTouchDragOutside = 1 << 3,
    UIControlEventTouchDragEnter = 1 << 4,
    UIControlEventTouchDragExit = 1 << 5,
    UIControlEventTouchUpInside = 1 << 6,
    UIControlEventTouchUpOutside = 1 << 7,
    UIControlEventTouchCancel = 1 << 8,
};

enum UIControlState : uint32_t {
    UIControlStateNormal = 0,
    UIControlStateHighlighted = 1 << 0,
    UIControlStateDisabled = 1 << 1,
    UIControlStateSelected = 1 << 2,
};

// A view that follows one touch and sends actions for its control events:
// touch-down when pressed, touch-up-inside when released inside, and the
// drag, up-outside and cancel events; a disabled control sends none. isTouchInside is true while the
// pressed touch is inside the control.
class UIControl : public UIView {
public:
    using Action = std::function<void()>;

    explicit UIControl(CGRect frame = {});

    // addTarget:action:forControlEvents:. The target is the identity that
    // removeTarget takes; the action is what runs.
    void addTarget(const void* target, Action action, uint32_t controlEvents);
    void removeTarget(const void* target, uint32_t controlEvents);
    // Runs the actions of the events, in the order they were added.
    void sendActionsForControlEvents(uint32_t controlEvents);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    bool isTracking() const { return m_tracking; }
    bool isTouchInside() const { return m_tracking && m_touchInside; }

    void touchesBegan(CGPoint point) override;
    void touchesMoved(CGPoint point) override;
    void touchesEnded(CGPoint point) override;
    void touchesCancelled() override;

private:
    struct Entry {
        const void* target;
        std::shared_ptr<Action> action;
        uint32_t events;
    };
    std::vector<Entry> m_targets;
    bool m_enabled = true;
    bool m_highlighted = false;
    bool m_tracking = false;
    bool m_touchInside = false;
};

}
