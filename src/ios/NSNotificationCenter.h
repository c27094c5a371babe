#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ios {

struct NSNotification {
    std::string name;
    const void* object = nullptr;
};

// Delivers named notifications to observers, on the thread that posts
// them. Safe from any thread; an observer that a handler removes is not
// called later in the same delivery.
class NSNotificationCenter {
public:
    using Handler = std::function<void(const NSNotification&)>;

    static NSNotificationCenter& defaultCenter();

    // The observer is only an identity for removeObserver. A null sender
    // observes the name from any sender.
    void addObserver(const void* observer, Handler handler, const std::string& name, const void* sender = nullptr);
    void removeObserver(const void* observer);
    void removeObserver(const void* observer, const std::string& name, const void* sender = nullptr);

    void postNotificationName(const std::string& name, const void* object = nullptr);

    // Forgets every observer (the application ends).
    void removeAllObservers();

private:
    struct Entry {
        const void* observer;
        std::string name;
        const void* sender;
        std::shared_ptr<Handler> handler;
    };

    std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

}
