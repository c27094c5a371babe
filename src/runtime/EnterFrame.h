#pragma once

#include <memory>
#include <vector>

namespace runtime {

class DisplayObject;

// The display objects that listen for ENTER_FRAME, on the list or off it,
// held weakly in the order they started listening. Each frame the player
// walks a snapshot and sends ENTER_FRAME to each object that still listens
// at its turn.
class EnterFrame {
public:
    static EnterFrame& instance();

    void add(const std::shared_ptr<DisplayObject>& object);
    void remove(const DisplayObject* object);
    // One ENTER_FRAME pass over the current listeners.
    void dispatch();
    size_t size() const { return m_objects.size(); }

private:
    std::vector<std::weak_ptr<DisplayObject>> m_objects;
    std::vector<std::weak_ptr<DisplayObject>> m_snapshot;
};

}
