#pragma once

#include "runtime/Event.h"
#include "runtime/Function.h"

#include <map>
#include <string>
#include <vector>

namespace runtime {

// Keeps listeners by event type and dispatches events to them
// synchronously. A listener already registered for a type (and phase) is
// not added again; listeners run by priority, then in registration order,
// each in its own error trap.
class EventDispatcher : public Object {
public:
    std::string className() const override { return "flash.events::EventDispatcher"; }

    void addEventListener(const std::string& type, const FunctionPtr& listener,
                          bool useCapture = false, int priority = 0, bool useWeakReference = false);
    void removeEventListener(const std::string& type, const FunctionPtr& listener, bool useCapture = false);
    bool hasEventListener(const std::string& type) const;
    // Dispatches the event: capture down the display list, the target,
    // then bubbling up when the event bubbles. Returns false when a
    // cancelable event had its default prevented.
    bool dispatchEvent(const EventPtr& event);

    // Runs this object's listeners for the event's type, as the event's
    // current target, in the given phase (2 at target). Used by dispatch
    // and by the per-frame ENTER_FRAME pass.
    void notifyListeners(Event& event, bool capturePhase);

protected:
    // The chain of ancestors for capture and bubbling, nearest first.
    // Display objects return their parents; plain dispatchers none.
    virtual std::vector<std::shared_ptr<EventDispatcher>> propagationPath() { return {}; }
    // Called when the first or last listener of a type comes or goes.
    virtual void listenersChanged(const std::string& /*type*/) { }

private:
    struct Listener {
        FunctionPtr function;
        bool useCapture;
        int priority;
        bool weak;
        bool removed = false;
    };
    // Shared so that a dispatch in progress keeps walking its own copy.
    std::map<std::string, std::shared_ptr<std::vector<std::shared_ptr<Listener>>>, std::less<>> m_listeners;
};

// Logs an error that a trap caught, as the runtime reports uncaught script errors.
void reportScriptError(const std::exception& error);

}
