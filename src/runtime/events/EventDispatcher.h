#pragma once

#include "runtime/events/Event.h"
#include "runtime/script/Function.h"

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

    // A weak registration holds the listener's receiver weakly: once nothing
    // else holds the receiver it is destroyed and the listener never runs
    // again. A listener without a receiver (a closure, a class function) is
    // held as it is.
    void addEventListener(const std::string& type, const FunctionPtr& listener,
                          bool useCapture = false, int priority = 0, bool useWeakReference = false);
    void removeEventListener(const std::string& type, const FunctionPtr& listener, bool useCapture = false);
    // Removes every listener of every type, as if each had been removed by
    // removeEventListener. The player uses it when it goes, to free objects
    // that script code tied into cycles through their listeners.
    void removeAllEventListeners();
    // Whether a listener whose receiver still lives is registered for the type.
    bool hasEventListener(const std::string& type) const;
    // Dispatches the event: capture down the display list, the target,
    // then bubbling up when the event bubbles. Returns false when a
    // cancelable event had its default prevented.
    bool dispatchEvent(const EventPtr& event);

    // Runs this object's listeners for the event's type, as the event's
    // current target: the capturing ones when capturePhase is set, else the
    // others. Used by dispatch. The event must be held by a shared pointer,
    // since listeners receive it as a script value.
    void notifyListeners(Event& event, bool capturePhase);
    // The same for the per-frame pass's ENTER_FRAME event, with the bubbling
    // phase's listeners, found without a search by type. The pass holds
    // this object for the call, has made it the event's current target and
    // passes the event as a script value it made once, for every object and
    // frame.
    void notifyFrameListeners(Event& event, const Value& eventValue)
    {
        if (m_frameListeners)
            runListeners(*m_frameListeners, event, eventValue, false);
    }

protected:
    // The chain of ancestors for capture and bubbling, nearest first.
    // Display objects return their parents; plain dispatchers none.
    virtual std::vector<std::shared_ptr<EventDispatcher>> propagationPath() { return {}; }
    // Called when the first listener of a type comes or the last one goes
    // (removed, or dropped because its receiver is gone).
    virtual void listenersChanged(const std::string& /*type*/) { }

private:
    struct Listener {
        FunctionPtr function;
        bool useCapture;
        int priority;
        // Set when the entry leaves the list, so that a dispatch walking an
        // older copy of the list skips it at its turn.
        bool removed = false;
    };
    using ListenerList = std::vector<std::shared_ptr<Listener>>;
    // Copy on write: a dispatch in progress keeps walking the list it took,
    // and changes made by its listeners build a new one.
    using ListenerMap = std::map<std::string, std::shared_ptr<const ListenerList>, std::less<>>;
    ListenerMap m_listeners;
    // A run of listeners walks the list it found without holding it: a
    // list replaced while runs are under way is kept here until the
    // outermost run ends.
    std::vector<std::shared_ptr<const ListenerList>> m_retiredLists;
    int m_runs = 0;
    // The ENTER_FRAME entry's list, or null: every display object that
    // listens for it is called on every frame.
    const ListenerList* m_frameListeners = nullptr;

    // Points m_frameListeners at the map's ENTER_FRAME list again, after
    // any change of the map.
    void findFrameListeners();
    // Runs the listeners of the list for the phase, this object being the
    // event's current target and eventValue the event as a script value.
    void runListeners(const ListenerList& list, Event& event, const Value& eventValue, bool capturePhase);

    // Keeps a list that is being replaced or dropped alive to the end of
    // the runs under way, if any.
    void retire(std::shared_ptr<const ListenerList> list);

    void pruneDeadListeners(const std::string& type);
    // Rebuilds the type's list without the entries that were removed or
    // whose receiver is gone, marking the dead ones removed; the type's
    // last listener going is reported to listenersChanged.
    void dropLeavingListeners(ListenerMap::iterator it);
};


}
