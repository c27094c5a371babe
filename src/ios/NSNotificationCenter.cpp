/*
 * Stores observers as entries of observer, name, sender and a shared handler in one vector under
 * m_mutex. Posting copies the matching handlers out under the lock and calls them without it, so a
 * handler may add or remove observers, or post again, without a deadlock. Before each call the
 * handler's pointer is looked up again, so entries removed meanwhile are skipped.
 */
#include "ios/NSNotificationCenter.h"

#include <algorithm>

namespace ios {

NSNotificationCenter& NSNotificationCenter::defaultCenter()
{
    static NSNotificationCenter center;
    return center;
}

void NSNotificationCenter::addObserver(const void* observer, Handler handler, const std::string& name, const void* sender)
{
    // An empty function is never stored, so every stored handler can be called.
    if (!handler)
        return;
    std::lock_guard lock(m_mutex);
    // Each entry gets its own shared_ptr, whose address identifies that entry during delivery even
    // when one observer has several entries.
    m_entries.push_back({ observer, name, sender, std::make_shared<Handler>(std::move(handler)) });
}

void NSNotificationCenter::removeObserver(const void* observer)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_entries, [&](const Entry& e) { return e.observer == observer; });
}

void NSNotificationCenter::removeObserver(const void* observer, const std::string& name, const void* sender)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_entries, [&](const Entry& e) {
        // A null sender here removes the observer's entries for that name whatever their sender.
        return e.observer == observer && e.name == name && (!sender || e.sender == sender);
    });
}

void NSNotificationCenter::postNotificationName(const std::string& name, const void* object)
{
    std::vector<std::pair<const void*, std::shared_ptr<Handler>>> targets;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& e : m_entries) {
            // An entry with a null sender matches any object, while a posted null object reaches
            // only such entries.
            if (e.name == name && (!e.sender || e.sender == object))
                targets.emplace_back(e.observer, e.handler);
        }
    }
    NSNotification notification { name, object };
    for (auto& [observer, handler] : targets) {
        // Skip an observer that an earlier handler removed.
        bool stillThere;
        {
            std::lock_guard lock(m_mutex);
            stillThere = std::any_of(m_entries.begin(), m_entries.end(),
                                     [&](const Entry& e) { return e.handler == handler; });
        }
        // Observers added during delivery are not among the targets, so they first hear the next
        // post.
        if (stillThere)
            (*handler)(notification);
    }
}

void NSNotificationCenter::removeAllObservers()
{
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

}
