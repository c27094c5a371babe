#include "runtime/events/EventDispatcher.h"

#include "runtime/script/Log.h"
#include "runtime/script/ScriptTrap.h"

#include <algorithm>

namespace runtime {

void EventDispatcher::addEventListener(const std::string& type, const FunctionPtr& listener,
                                       bool useCapture, int priority, bool useWeakReference)
{
    if (!listener)
        throwNullArgument("listener");
    auto it = m_listeners.find(type);
    bool hadLiveListener = false;
    if (it != m_listeners.end()) {
        for (auto& existing : *it->second) {
            if (existing->useCapture == useCapture && existing->function->sameAs(*listener))
                return;
            hadLiveListener = hadLiveListener || existing->function->alive();
        }
    }

    // A method of this very object can only run while this object lives,
    // so holding it weakly changes nothing for the script; holding it
    // strongly would make the object keep itself alive through its own
    // listener list.
    bool holdWeakly = useWeakReference || listener->receiver().get() == this;
    auto entry = std::make_shared<Listener>(Listener { holdWeakly ? listener->weakened() : listener, useCapture, priority });

    auto updated = std::make_shared<ListenerList>();
    if (it != m_listeners.end()) {
        updated->reserve(it->second->size() + 1);
        for (auto& existing : *it->second) {
            if (existing->function->alive())
                updated->push_back(existing);
            else
                existing->removed = true;
        }
    }
    // Higher priorities first; among equal priorities, registration order.
    auto at = std::find_if(updated->begin(), updated->end(), [&](auto& l) { return l->priority < priority; });
    updated->insert(at, std::move(entry));
    if (it != m_listeners.end()) {
        retire(std::move(it->second));
        it->second = std::move(updated);
    } else {
        m_listeners.emplace(type, std::move(updated));
    }
    findFrameListeners();
    if (!hadLiveListener)
        listenersChanged(type);
}

void EventDispatcher::removeEventListener(const std::string& type, const FunctionPtr& listener, bool useCapture)
{
    if (!listener)
        return;
    auto it = m_listeners.find(type);
    if (it == m_listeners.end())
        return;
    const ListenerList& list = *it->second;
    auto found = std::find_if(list.begin(), list.end(), [&](auto& l) {
        return l->useCapture == useCapture && l->function->sameAs(*listener);
    });
    if (found == list.end())
        return;
    // A dispatch in progress skips the removed entry at its turn.
    (*found)->removed = true;
    dropLeavingListeners(it);
}

void EventDispatcher::removeAllEventListeners()
{
    // Take the lists out first: releasing a listener may destroy objects
    // whose destructors reach this dispatcher.
    auto lists = std::move(m_listeners);
    m_listeners.clear();
    m_frameListeners = nullptr;
    for (auto& [type, list] : lists) {
        // A dispatch in progress skips the removed entries at their turn.
        for (auto& listener : *list)
            listener->removed = true;
        listenersChanged(type);
    }
    for (auto& [type, list] : lists)
        retire(std::move(list));
}

void EventDispatcher::retire(std::shared_ptr<const ListenerList> list)
{
    if (m_runs > 0 && list)
        m_retiredLists.push_back(std::move(list));
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    auto it = m_listeners.find(type);
    if (it == m_listeners.end())
        return false;
    return std::any_of(it->second->begin(), it->second->end(), [](auto& l) { return l->function->alive(); });
}

void EventDispatcher::pruneDeadListeners(const std::string& type)
{
    auto it = m_listeners.find(type);
    if (it != m_listeners.end())
        dropLeavingListeners(it);
}

void EventDispatcher::dropLeavingListeners(ListenerMap::iterator it)
{
    auto updated = std::make_shared<ListenerList>();
    for (auto& l : *it->second) {
        if (l->removed)
            continue;
        if (l->function->alive())
            updated->push_back(l);
        else
            l->removed = true;
    }
    retire(it->second);
    if (updated->empty()) {
        // The type goes with its map entry: keep a copy of its name.
        std::string type = it->first;
        m_listeners.erase(it);
        findFrameListeners();
        listenersChanged(type);
    } else {
        it->second = std::move(updated);
        findFrameListeners();
    }
}

void EventDispatcher::findFrameListeners()
{
    auto it = m_listeners.find(std::string_view(Event::ENTER_FRAME));
    m_frameListeners = it == m_listeners.end() ? nullptr : it->second.get();
}

void EventDispatcher::notifyListeners(Event& event, bool capturePhase)
{
    if (m_listeners.find(event.type()) == m_listeners.end())
        return;
    // Keep this object alive while listeners run: a listener may remove
    // the last reference to it.
    auto protector = self<EventDispatcher>();
    event.m_currentTarget = protector;
    event.m_frameTarget = nullptr;
    // Found again: the current target it replaced may have gone, and its
    // release may have changed this object's listeners.
    auto it = m_listeners.find(event.type());
    if (it != m_listeners.end())
        runListeners(*it->second, event, Value(event.self()), capturePhase);
}

void EventDispatcher::runListeners(const ListenerList& list, Event& event, const Value& eventValue, bool capturePhase)
{
    struct Run {
        EventDispatcher& dispatcher;
        explicit Run(EventDispatcher& d) : dispatcher(d) { ++dispatcher.m_runs; }
        ~Run()
        {
            if (--dispatcher.m_runs == 0 && !dispatcher.m_retiredLists.empty()) {
                // Released outside the member: a listener's destruction
                // may reach this dispatcher again.
                auto retired = std::move(dispatcher.m_retiredLists);
                dispatcher.m_retiredLists.clear();
            }
        }
    } run(*this);
    bool sawDead = false;
    for (auto& listener : list) {
        if (listener->removed || listener->useCapture != capturePhase)
            continue;
        if (!listener->function->alive()) {
            sawDead = true;
            continue;
        }
        // The event's own Value is the argument, not a copy of it: a frame
        // calls many listeners, and each copy is a reference taken and
        // dropped.
        runTrapped([&] { listener->function->call(Value::null, std::span<const Value>(&eventValue, 1)); });
        if (event.m_stopImmediate)
            break;
    }
    if (sawDead)
        pruneDeadListeners(event.type());
}

bool EventDispatcher::dispatchEvent(const EventPtr& event)
{
    if (!event)
        throwNullArgument("event");
    auto protector = self<EventDispatcher>();
    event->m_target = protector;
    event->m_frameTarget = nullptr;
    event->m_stopPropagation = event->m_stopImmediate = false;
    // The path is fixed before any listener runs, so that listeners that
    // move objects around do not change where this event goes.
    auto path = propagationPath();

    event->m_eventPhase = 1;
    for (auto it = path.rbegin(); it != path.rend() && !event->m_stopPropagation; ++it)
        (*it)->notifyListeners(*event, true);

    if (!event->m_stopPropagation) {
        event->m_eventPhase = 2;
        notifyListeners(*event, false);
    }

    if (event->bubbles()) {
        event->m_eventPhase = 3;
        for (auto& ancestor : path) {
            if (event->m_stopPropagation)
                break;
            ancestor->notifyListeners(*event, false);
        }
    }
    event->m_currentTarget.reset();
    event->m_eventPhase = 0;
    return !event->isDefaultPrevented();
}

}
