/*
 * Runs tasks on the adopted main thread through runtime::MainThreadQueue. waitMutex guards the
 * main thread's id, the closed flag and every Completion's done flag, and waitDone wakes the
 * waiters. A waiting perform posts its task together with a CompletionGuard whose destructor
 * finishes the Completion, so the waiter wakes whether the task ran or the queue destroyed it
 * unrun. shutdown sets closed, which wakes waiters and drops later posts until adoptCurrentThread
 * clears it.
 */
#include "ios/MainThread.h"

#include "runtime/player/MainThreadQueue.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace ios {

namespace {

std::mutex waitMutex;
std::condition_variable waitDone;
bool closed = false;
std::thread::id mainThreadId;

// Marks a waited-for task finished when it has run or when the queue
// destroys it unrun.
struct Completion {
    bool done = false;

    void finish()
    {
        {
            std::lock_guard lock(waitMutex);
            done = true;
        }
        waitDone.notify_all();
    }
};

struct CompletionGuard {
    explicit CompletionGuard(std::shared_ptr<Completion> c) : completion(std::move(c)) { }
    CompletionGuard(const CompletionGuard&) = delete;
    CompletionGuard& operator=(const CompletionGuard&) = delete;
    ~CompletionGuard() { completion->finish(); }

    std::shared_ptr<Completion> completion;
};

}

void MainThread::adoptCurrentThread()
{
    std::lock_guard lock(waitMutex);
    mainThreadId = std::this_thread::get_id();
    closed = false;
}

bool MainThread::isMainThread()
{
    std::lock_guard lock(waitMutex);
    return mainThreadId == std::this_thread::get_id();
}

void MainThread::perform(std::function<void()> task, Wait wait)
{
    if (!task)
        return;
    {
        std::lock_guard lock(waitMutex);
        if (closed)
            return;
    }
    // A main-thread caller that queued its task and waited could never reach the queue to run it,
    // so the task runs inline.
    if (wait == Wait::UntilDone && isMainThread()) {
        task();
        return;
    }
    if (wait == Wait::No) {
        runtime::MainThreadQueue::instance().post(std::move(task));
        return;
    }
    auto completion = std::make_shared<Completion>();
    auto guard = std::make_shared<CompletionGuard>(completion);
    runtime::MainThreadQueue::instance().post([task = std::move(task), guard]() mutable {
        task();
        // Finishing here wakes the waiter as soon as the task returns; the guard's destructor
        // finishes again later, which only sets done once more.
        guard->completion->finish();
    });
    // Dropping this reference leaves the posted task as the guard's only owner, so if the queue
    // destroys the task unrun, the guard's destructor still finishes the Completion.
    guard.reset();
    std::unique_lock lock(waitMutex);
    // closed also ends the wait, so shutdown releases callers whose task will never run.
    waitDone.wait(lock, [&] { return completion->done || closed; });
}

void MainThread::shutdown()
{
    {
        std::lock_guard lock(waitMutex);
        closed = true;
    }
    waitDone.notify_all();
}

}
