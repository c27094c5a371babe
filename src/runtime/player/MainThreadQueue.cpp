/*
 * A single queue shared by the whole process, guarded by a mutex: post appends from any thread,
 * while drain and clear swap the whole deque out under the lock and then work on it unlocked.
 */
#include "runtime/player/MainThreadQueue.h"

#include "runtime/script/ScriptTrap.h"

namespace runtime {

MainThreadQueue& MainThreadQueue::instance()
{
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> task)
{
    std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

void MainThreadQueue::drain()
{
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(m_mutex);
        batch.swap(m_tasks);
    }
    // The tasks run with the mutex released, so a task that calls post does not deadlock on the
    // same lock.
    for (auto& task : batch) {
        runTrapped(task);
    }
}

void MainThreadQueue::clear()
{
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(m_mutex);
        dropped.swap(m_tasks);
    }
    // The tasks die here, outside the lock: their captures may post.
}

bool MainThreadQueue::empty() const
{
    std::lock_guard lock(m_mutex);
    return m_tasks.empty();
}

}
