#pragma once

#include "ios/LoadGate.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

// A load gate that holds the loads whose names start with a prefix until
// the test allows them one by one; other loads pass at once. Tests see
// what happens while a page is in flight, and how many pages were asked.
class CountingLoadGate : public ios::LoadGate {
public:
    explicit CountingLoadGate(std::string prefix)
        : m_prefix(std::move(prefix))
    {
    }

    void pass(const std::string& what) override
    {
        if (what.rfind(m_prefix, 0) != 0)
            return;
        std::unique_lock lock(m_mutex);
        size_t ticket = m_reached.size();
        m_reached.push_back(what);
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_open || ticket < m_allowed; });
    }
    void openForShutdown() override
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

    // Lets n more held loads through, in the order they arrived.
    void allow(size_t n = 1)
    {
        std::lock_guard lock(m_mutex);
        m_allowed += n;
        m_changed.notify_all();
    }
    // Waits until n loads of the prefix have reached the gate; their names.
    std::vector<std::string> waitUntilReached(size_t n)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_reached.size() >= n; });
        return m_reached;
    }
    std::vector<std::string> reached()
    {
        std::lock_guard lock(m_mutex);
        return m_reached;
    }

private:
    std::string m_prefix;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_reached;
    size_t m_allowed = 0;
    bool m_open = false;
};
