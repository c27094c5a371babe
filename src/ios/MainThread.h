#pragma once

#include <functional>

namespace ios {

// The platform's main thread is the runtime's script thread. Work from
// other threads reaches it through the runtime's main-thread queue, which
// the player drains once a frame.
class MainThread {
public:
    enum class Wait { No, UntilDone };

    // Makes the calling thread the main thread and lets work be posted
    // again after a shutdown; the application does this when it launches.
    static void adoptCurrentThread();
    static bool isMainThread();

    // Runs the task on the main thread. On the main thread with
    // Wait::UntilDone it runs at once; otherwise it is queued. A waiting
    // caller returns once its task has run or has been dropped (the queue
    // cleared, or the application shut down), so it never waits for ever.
    static void perform(std::function<void()> task, Wait wait);

    // As the application ends: waiting callers return, and tasks posted
    // from now on are dropped unrun.
    static void shutdown();
};

}

namespace ios {

// performSelectorOnMainThread:withObject:waitUntilDone:, with the selector
// and its object bound into one task.
inline void performSelectorOnMainThread(std::function<void()> selector, bool waitUntilDone)
{
    MainThread::perform(std::move(selector), waitUntilDone ? MainThread::Wait::UntilDone : MainThread::Wait::No);
}

}
