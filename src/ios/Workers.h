#pragma once

#include <functional>

namespace ios {

// Background threads for loads that must not hold up the frame: each job
// runs on a thread of its own, and the application joins them all as it
// ends. Jobs talk to the main thread only through MainThread::perform.
class Workers {
public:
    static void run(std::function<void()> job);
    // Opens the load gate and waits for every job, including jobs that
    // jobs started. Call after MainThread::shutdown, so no job waits on a
    // main thread that no longer drains.
    static void joinAll();
    // The number of jobs started and not yet joined.
    static int pending();
    // The number of jobs that have not finished yet.
    static int running();
};

}
