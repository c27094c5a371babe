#include "runtime/EnterFrame.h"

#include "runtime/DisplayObject.h"

#include <algorithm>

namespace runtime {

EnterFrame& EnterFrame::instance()
{
    static EnterFrame registry;
    return registry;
}

void EnterFrame::add(const std::shared_ptr<DisplayObject>& object)
{
    for (auto& entry : m_objects) {
        if (entry.lock() == object)
            return;
    }
    m_objects.push_back(object);
}

void EnterFrame::remove(const DisplayObject* object)
{
    std::erase_if(m_objects, [object](const std::weak_ptr<DisplayObject>& entry) {
        auto locked = entry.lock();
        return !locked || locked.get() == object;
    });
}

void EnterFrame::dispatch()
{
    // Objects that start listening during the pass wait for the next frame;
    // each object is asked again at its turn, so one whose listener went
    // away before then gets nothing.
    m_snapshot.assign(m_objects.begin(), m_objects.end());
    static auto event = std::make_shared<Event>(Event::ENTER_FRAME);
    for (auto& entry : m_snapshot) {
        auto object = entry.lock();
        if (!object)
            continue;
        event->m_target = object;
        event->m_eventPhase = 2;
        object->notifyListeners(*event, false);
    }
    m_snapshot.clear();
}

}
