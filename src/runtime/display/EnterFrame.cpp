#include "runtime/display/EnterFrame.h"

#include "runtime/display/DisplayObject.h"

#include <algorithm>

namespace runtime {

EnterFrame::EnterFrame() : m_event(std::make_shared<Event>(Event::ENTER_FRAME)) { }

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
    m_objects.push_back(object);
}

void EnterFrame::remove(DisplayObject* object)
{
    if (!object->m_inEnterFrame)
        return;
    object->m_inEnterFrame = false;
    // Entries of objects that are already gone go too (an object being
    // destroyed no longer locks either).
    std::erase_if(m_objects, [object](const std::weak_ptr<DisplayObject>& entry) {
        auto locked = entry.lock();
        return !locked || locked.get() == object;
    });
}

void EnterFrame::dispatch()
{
    // A listener that drives a frame itself would walk the snapshot being
    // walked; the outer pass already covers this frame.
    if (m_dispatching)
        return;
    struct PassGuard {
        EnterFrame& registry;
        explicit PassGuard(EnterFrame& r) : registry(r) { registry.m_dispatching = true; }
        ~PassGuard()
        {
            registry.m_snapshot.clear();
            registry.m_dispatching = false;
        }
    } guard(*this);
    m_snapshot.assign(m_objects.begin(), m_objects.end());
    Event& event = *m_event;
    for (auto& entry : m_snapshot) {
        // Each object is asked again at its turn: one that is gone, or whose
        // listener went away before then, gets nothing.
        auto object = entry.lock();
        if (!object)
            continue;
        event.m_target = object;
        event.m_eventPhase = 2;
        event.m_stopPropagation = event.m_stopImmediate = false;
        object->notifyListeners(event, false);
    }
    event.m_target.reset();
    event.m_currentTarget.reset();
    event.m_eventPhase = 0;
}

}
