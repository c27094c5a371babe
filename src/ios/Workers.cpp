/*
 * Runs each job on a thread of its own, keeping the threads in a shared list under one mutex and
 * counting unfinished jobs atomically. joinAll repeatedly swaps the list out and joins that batch,
 * so threads started by jobs during a join are caught on the next pass. It returns once a pass
 * finds the list empty.
 */
#include "ios/Workers.h"

#include "ios/LoadGate.h"
#include "ios/MainThread.h"
#include "ios/NSLog.h"

#include <string>

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace ios {

namespace {

std::mutex workersMutex;
std::vector<std::thread> threads;
std::atomic<int> unfinished = 0;

}

void Workers::run(std::function<void()> job)
{
    std::lock_guard lock(workersMutex);
    // The count rises before the thread exists and falls after the job returns or its
    // std::exception is logged, so running() can drop while pending() still counts the unjoined
    // thread.
    ++unfinished;
    threads.emplace_back([job = std::move(job)] {
        try {
            job();
        } catch (const std::exception& error) {
            // The log belongs to the main thread.
            MainThread::perform([what = std::string(error.what())] { NSLog("a background job failed: %s", what.c_str()); },
                                MainThread::Wait::No);
        }
        --unfinished;
    });
}

void Workers::joinAll()
{
    LoadGate::current()->openForShutdown();
    for (;;) {
        std::vector<std::thread> batch;
        {
            std::lock_guard lock(workersMutex);
            batch.swap(threads);
        }
        if (batch.empty())
            return;
        for (auto& thread : batch)
            thread.join();
    }
}

int Workers::running()
{
    return unfinished.load();
}

int Workers::pending()
{
    std::lock_guard lock(workersMutex);
    return static_cast<int>(threads.size());
}

}
