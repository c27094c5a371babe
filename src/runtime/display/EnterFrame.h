#pragma once

#include "runtime/script/Value.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace runtime {

class DisplayObject;
class Event;

// The display objects that listen for ENTER_FRAME, on the display list or
// off it, held weakly (unless asked otherwise) in the order they started
// listening. Each frame the player walks a snapshot and sends ENTER_FRAME
// to each object that still listens at its turn; objects that start
// listening during the pass wait for the next frame. The snapshot is only
// taken when the set changes during a pass; once its buffers have grown, a
// pass allocates nothing.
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
    // Holds the object strongly, not weakly, while it listens, from now
    // on: for an object kept for the life of the program anyway (a
    // driver's own shape), whose turn in a pass then takes a copy of that
    // reference instead of turning a weak one strong.
    void holdWhileListening(DisplayObject& object);

private:
    EnterFrame();

    struct Entry {
        std::weak_ptr<DisplayObject> object;
        // Set for an object held while it listens.
        std::shared_ptr<DisplayObject> held;
    };

    // Copies the set as the pass under way found it, before its first
    // change during the pass.
    void keepSnapshot();

    std::vector<Entry> m_objects;
    std::vector<Entry> m_snapshot;
    // One event object serves every pass, with its script value made once.
    std::shared_ptr<Event> m_event;
    Value m_eventValue;
    bool m_dispatching = false;
    bool m_snapshotTaken = false;
};

}
