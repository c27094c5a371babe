#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace runtime {

class DisplayObject;
class Event;

// The display objects that listen for ENTER_FRAME, on the display list or
// off it, held weakly in the order they started listening. Each frame the
// player walks a snapshot and sends ENTER_FRAME to each object that still
// listens at its turn; objects that start listening during the pass wait
// for the next frame. Once its buffers have grown, a pass allocates nothing.
class EnterFrame {
public:
    static EnterFrame& instance();

    // Display objects register themselves when their first ENTER_FRAME
    // listener comes and leave when the last one goes.
    void add(const std::shared_ptr<DisplayObject>& object);
    void remove(DisplayObject* object);
    // One ENTER_FRAME pass over the current listeners.
    void dispatch();
    size_t size() const { return m_objects.size(); }

private:
    EnterFrame();

    std::vector<std::weak_ptr<DisplayObject>> m_objects;
    std::vector<std::weak_ptr<DisplayObject>> m_snapshot;
    // One event object serves every pass.
    std::shared_ptr<Event> m_event;
    bool m_dispatching = false;
};

}
