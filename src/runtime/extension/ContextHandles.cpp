/*
 * Implements the handle table behind FREContext values. Each added context gets the next number
 * from a counter that starts at 1, stored with a weak pointer, and that number cast to the pointer
 * type is the handle. Every lookup casts the handle back and searches the map under the mutex.
 */
#include "runtime/extension/ContextHandles.h"

namespace runtime {

ContextHandles& ContextHandles::instance()
{
    // Never destroyed: contexts kept in class-level fields are released
    // during static destruction and still remove their handles here.
    static auto* handles = new ContextHandles;
    return *handles;
}

FREContext ContextHandles::add(const std::shared_ptr<ExtensionContext>& context)
{
    std::lock_guard lock(m_mutex);
    // Post-increment gives the first context 1 and the next one 2, so 0 is not handed out while
    // the counter does not wrap.
    uintptr_t id = m_next++;
    m_contexts.emplace(id, context);
    return reinterpret_cast<FREContext>(id);
}

void ContextHandles::remove(FREContext handle)
{
    std::lock_guard lock(m_mutex);
    // Erasing an unknown number does nothing, so removing a handle twice is harmless.
    m_contexts.erase(reinterpret_cast<uintptr_t>(handle));
}

std::weak_ptr<ExtensionContext> ContextHandles::find(FREContext handle) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_contexts.find(reinterpret_cast<uintptr_t>(handle));
    if (it == m_contexts.end())
        return {};
    return it->second;
}

bool ContextHandles::contains(FREContext handle) const
{
    std::lock_guard lock(m_mutex);
    return m_contexts.contains(reinterpret_cast<uintptr_t>(handle));
}

std::vector<std::shared_ptr<ExtensionContext>> ContextHandles::live() const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::shared_ptr<ExtensionContext>> contexts;
    for (const auto& [id, context] : m_contexts) {
        // Entries whose context is already gone stay in the map but are skipped. Ascending numbers
        // make the result oldest first.
        if (auto held = context.lock())
            contexts.push_back(std::move(held));
    }
    return contexts;
}

}
