#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace runtime {

// Tasks posted from any thread, run one after another on the script thread
// when the player drains the queue (once per frame, after due timers).
class MainThreadQueue {
public:
    static MainThreadQueue& instance();

    void post(std::function<void()> task);
    // Runs the tasks queued before this call; tasks they post wait for the
    // next drain. Each task runs in its own error trap.
    void drain();
    bool empty() const;
    // Drops the queued tasks unrun (the player that drained them is gone).
    void clear();

private:
    mutable std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks;
};

}
