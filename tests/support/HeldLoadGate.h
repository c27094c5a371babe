#pragma once

#include "ios/LoadGate.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

// A load gate that holds every load until the test lets it go, so a test
// can see what happens while a load is in flight. Install it with
// ios::LoadGate::setCurrent; the application's shutdown opens it.
class HeldLoadGate : public ios::LoadGate {
public:
    void pass(const std::string& what) override
    {
        std::unique_lock lock(m_mutex);
        m_reached.push_back(what);
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_open; });
    }
    void openForShutdown() override { release(); }

    // Lets the held loads, and all later ones, through.
    void release()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    // Waits until n loads have reached the gate; their names.
    std::vector<std::string> waitUntilReached(size_t n)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_reached.size() >= n; });
        return m_reached;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_reached;
    bool m_open = false;
};
