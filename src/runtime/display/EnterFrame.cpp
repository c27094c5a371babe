#include "runtime/display/EnterFrame.h"

#include "runtime/display/DisplayObject.h"

#include <algorithm>

namespace runtime {

EnterFrame::EnterFrame() : m_event(std::make_shared<Event>(Event::ENTER_FRAME)), m_eventValue(m_event) { }

EnterFrame& EnterFrame::instance()
{
    // Never destroyed: display objects held by other process-wide objects
    // leave the registry from their destructors, which may run after this
    // one's at exit.
    static EnterFrame* registry = new EnterFrame;
    return *registry;
}

void EnterFrame::add(const std::shared_ptr<DisplayObject>& object)
{
    if (object->m_inEnterFrame)
        return;
    object->m_inEnterFrame = true;
    keepSnapshot();
    m_objects.push_back({ object, object->m_heldWhileListening ? object : nullptr });
}

void EnterFrame::holdWhileListening(DisplayObject& object)
{
    object.m_heldWhileListening = true;
    for (Entry& entry : m_objects) {
        if (auto locked = entry.object.lock(); locked.get() == &object)
            entry.held = std::move(locked);
    }
}

void EnterFrame::remove(DisplayObject* object)
{
    if (!object->m_inEnterFrame)
        return;
    object->m_inEnterFrame = false;
    keepSnapshot();
    // Entries of objects that are already gone go too (an object being
    // destroyed no longer locks either). A held object is let go of once
    // the set is whole again: its destruction may reach the registry.
    std::shared_ptr<DisplayObject> released;
    std::erase_if(m_objects, [object, &released](Entry& entry) {
        auto locked = entry.object.lock();
        const bool leaving = !locked || locked.get() == object;
        if (leaving && entry.held)
            released = std::move(entry.held);
        return leaving;
    });
}

void EnterFrame::keepSnapshot()
{
    if (m_dispatching && !m_snapshotTaken) {
        m_snapshot.assign(m_objects.begin(), m_objects.end());
        m_snapshotTaken = true;
    }
}

void EnterFrame::dispatch()
{
    // A listener that drives a frame itself would walk the set being
    // walked; the outer pass already covers this frame.
    if (m_dispatching)
        return;
    struct PassGuard {
        EnterFrame& registry;
        explicit PassGuard(EnterFrame& r) : registry(r) { registry.m_dispatching = true; }
        ~PassGuard()
        {
            registry.m_event->m_frameTarget = nullptr;
            registry.m_snapshot.clear();
            registry.m_snapshotTaken = false;
            registry.m_dispatching = false;
        }
    } guard(*this);
    // The set as the pass found it: the live one until it changes, then
    // the copy taken just before that change, whose entries sit at the
    // same places.
    const size_t count = m_objects.size();
    Event& event = *m_event;
    for (size_t i = 0; i < count; ++i) {
        // Each object is asked again at its turn: one that is gone, or whose
        // listener went away before then, gets nothing.
        const Entry& entry = (m_snapshotTaken ? m_snapshot : m_objects)[i];
        std::shared_ptr<EventDispatcher> object = entry.held ? std::shared_ptr<EventDispatcher>(entry.held) : entry.object.lock();
        if (!object)
            continue;
        event.m_frameTarget = object.get();
        event.m_eventPhase = 2;
        event.m_stopPropagation = event.m_stopImmediate = false;
        object->notifyFrameListeners(event, m_eventValue);
        // The object may go with `object` below.
        event.m_frameTarget = nullptr;
    }
    event.m_target.reset();
    event.m_currentTarget.reset();
    event.m_eventPhase = 0;
}

}
