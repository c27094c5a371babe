/*
 * Keeps listeners by event type and runs them through the capture, target and bubble phases. A
 * type's list is shared and is replaced by a new copy on every change, never edited in place. A
 * notifyListeners walk therefore keeps the list it took at its start while listeners add or remove
 * others. A removal also marks the entry, so a walk in progress skips it. listenersChanged fires
 * when a type gains its first listener or loses its last, and also when dead weak entries are
 * pruned.
 */
#include "runtime/EventDispatcher.h"

#include "runtime/Log.h"

#include <algorithm>

namespace runtime {

void EventDispatcher::addEventListener(const std::string& type, const FunctionPtr& listener,
                                       bool useCapture, int priority, bool useWeakReference)
{
    if (!listener)
        throw TypeError(2007, "Parameter listener must be non-null.");
    auto& slot = m_listeners[type];
    if (!slot)
        slot = std::make_shared<std::vector<std::shared_ptr<Listener>>>();
    for (auto& existing : *slot) {
        // A match is judged on phase and function alone, so a second add with another priority
        // keeps the first registration unchanged.
        if (existing->useCapture == useCapture && existing->function->sameAs(*listener))
            return;
    }
    auto entry = std::make_shared<Listener>(Listener {
        useWeakReference ? listener->weakened() : listener, useCapture, priority, useWeakReference });
    // Copy on write: a dispatch in progress keeps its own list.
    auto updated = std::make_shared<std::vector<std::shared_ptr<Listener>>>(*slot);
    // The new entry goes before the first one of lower priority, so after all entries of equal or
    // higher priority. For example, priorities 5, 0, 0 plus a new 0 give 5, 0, 0, new 0.
    auto at = std::find_if(updated->begin(), updated->end(), [&](auto& l) { return l->priority < priority; });
    bool first = updated->empty();
    updated->insert(at, std::move(entry));
    slot = std::move(updated);
    if (first)
        listenersChanged(type);
}

void EventDispatcher::removeEventListener(const std::string& type, const FunctionPtr& listener, bool useCapture)
{
    if (!listener)
        return;
    auto it = m_listeners.find(type);
    if (it == m_listeners.end())
        return;
    auto& slot = it->second;
    auto found = std::find_if(slot->begin(), slot->end(), [&](auto& l) {
        return l->useCapture == useCapture && l->function->sameAs(*listener);
    });
    if (found == slot->end())
        return;
    // A dispatch in progress skips the removed entry at its turn.
    (*found)->removed = true;
    auto updated = std::make_shared<std::vector<std::shared_ptr<Listener>>>(*slot);
    // The found position is taken over from the old list into the copy by its offset.
    updated->erase(updated->begin() + (found - slot->begin()));
    if (updated->empty()) {
        m_listeners.erase(it);
        listenersChanged(type);
    } else {
        slot = std::move(updated);
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    auto it = m_listeners.find(type);
    if (it == m_listeners.end())
        return false;
    for (auto& l : *it->second) {
        // Weakly held entries whose receiver is gone but which are not yet pruned do not count.
        if (l->function->alive())
            return true;
    }
    return false;
}

void EventDispatcher::notifyListeners(Event& event, bool capturePhase)
{
    auto it = m_listeners.find(event.type());
    if (it == m_listeners.end())
        return;
    // Keep this object and the list alive while listeners run.
    auto protector = self<EventDispatcher>();
    auto list = it->second;
    event.m_currentTarget = protector;
    Value eventValue(event.self());
    bool sawDead = false;
    for (auto& listener : *list) {
        // Capture listeners run only in the capture pass, and the target pass runs only the
        // non-capture ones.
        if (listener->removed || listener->useCapture != capturePhase)
            continue;
        if (!listener->function->alive()) {
            sawDead = true;
            continue;
        }
        try {
            listener->function->call(Value::null, { eventValue });
        } catch (const std::exception& error) {
            reportScriptError(error);
        }
        // Only stopImmediate ends this loop; stopPropagation lets this object's remaining
        // listeners run.
        if (event.m_stopImmediate)
            break;
    }
    if (sawDead) {
        // Drop registrations whose weakly held receiver is gone.
        auto found = m_listeners.find(event.type());
        if (found != m_listeners.end()) {
            auto updated = std::make_shared<std::vector<std::shared_ptr<Listener>>>();
            for (auto& l : *found->second) {
                if (l->function->alive())
                    updated->push_back(l);
                else
                    l->removed = true;
            }
            if (updated->empty()) {
                m_listeners.erase(found);
                listenersChanged(event.type());
            } else {
                found->second = std::move(updated);
            }
        }
    }
}

bool EventDispatcher::dispatchEvent(const EventPtr& event)
{
    if (!event)
        throw TypeError(2007, "Parameter event must be non-null.");
    auto protector = self<EventDispatcher>();
    event->m_target = protector;
    // Both stop flags are cleared first, so a reused event starts each dispatch fresh.
    event->m_stopPropagation = event->m_stopImmediate = false;
    auto path = propagationPath();

    event->m_eventPhase = 1;
    // The path is nearest first, so walking it backwards captures from the farthest ancestor down.
    for (auto it = path.rbegin(); it != path.rend() && !event->m_stopPropagation; ++it)
        (*it)->notifyListeners(*event, true);

    if (!event->m_stopPropagation) {
        event->m_eventPhase = 2;
        notifyListeners(*event, false);
    }

    // If capture was stopped, the target is skipped, and so are all bubbling steps, because of the
    // check inside the loop.
    if (event->bubbles()) {
        event->m_eventPhase = 3;
        for (auto& ancestor : path) {
            if (event->m_stopPropagation)
                break;
            ancestor->notifyListeners(*event, false);
        }
    }
    // The target stays set after dispatch; only the current target and the phase are cleared.
    event->m_currentTarget.reset();
    event->m_eventPhase = 0;
    return !event->isDefaultPrevented();
}

void reportScriptError(const std::exception& error)
{
    // Script errors print through their own toString; any other exception gets an "Error: " prefix
    // before its text.
    if (auto* script = dynamic_cast<const ScriptError*>(&error))
        trace(script->toString());
    else
        trace(std::string("Error: ") + error.what());
}

}
