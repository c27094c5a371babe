#include "runtime/extension/ExtensionRegistry.h"

#include "runtime/extension/ContextHandles.h"
#include "runtime/extension/ExtensionContext.h"
#include "runtime/script/ScriptWorld.h"

#include <utility>
#include <vector>

namespace runtime {

ExtensionRegistry& ExtensionRegistry::instance()
{
    // Never destroyed: contexts held in class-level fields may still ask for
    // their extension while other statics are being torn down.
    static auto* registry = new ExtensionRegistry;
    return *registry;
}

void ExtensionRegistry::add(const std::string& extensionId, ExtensionInitializerPtr initializer, ExtensionFinalizerPtr finalizer)
{
    bool endFirstRegistered = false;
    {
        std::lock_guard lock(m_mutex);
        m_entries[extensionId] = Entry { initializer, finalizer, false, {} };
        endFirstRegistered = !std::exchange(m_endRegistered, true);
    }
    if (endFirstRegistered)
        ScriptWorld::atEnd([this] { endWorld(); });
}

void ExtensionRegistry::endWorld()
{
    // The contexts first, oldest first: a context finalizer may still use
    // what its extension set up. Asked afresh each time, as a finalizer may
    // end other contexts.
    for (auto live = ContextHandles::instance().live(); !live.empty(); live = ContextHandles::instance().live())
        live.front()->dispose();
    finalizeAll();
    std::lock_guard lock(m_mutex);
    m_entries.clear();
    m_endRegistered = false;
}

bool ExtensionRegistry::contains(const std::string& extensionId) const
{
    std::lock_guard lock(m_mutex);
    return m_entries.contains(extensionId);
}

bool ExtensionRegistry::load(const std::string& extensionId, Loaded& loaded)
{
    ExtensionInitializerPtr initializer = nullptr;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_entries.find(extensionId);
        if (it == m_entries.end() || !it->second.initializer)
            return false;
        if (it->second.loaded) {
            loaded = it->second.result;
            return loaded.contextInitializer != nullptr;
        }
        initializer = it->second.initializer;
    }

    // The initializer runs without the lock held, so that it may use the
    // runtime's C interface freely.
    Loaded result;
    initializer(&result.extensionData, &result.contextInitializer, &result.contextFinalizer);

    std::lock_guard lock(m_mutex);
    auto it = m_entries.find(extensionId);
    // An extension re-registered while its initializer ran keeps the new entry.
    if (it != m_entries.end() && it->second.initializer == initializer && !it->second.loaded) {
        it->second.loaded = true;
        it->second.result = result;
    }
    loaded = result;
    return loaded.contextInitializer != nullptr;
}

void ExtensionRegistry::finalizeAll()
{
    std::vector<std::pair<ExtensionFinalizerPtr, void*>> finalizers;
    {
        std::lock_guard lock(m_mutex);
        for (auto& [id, entry] : m_entries) {
            if (!entry.loaded)
                continue;
            if (entry.finalizer)
                finalizers.emplace_back(entry.finalizer, entry.result.extensionData);
            entry.loaded = false;
            entry.result = {};
        }
    }
    for (auto& [finalizer, data] : finalizers)
        finalizer(data);
}

}
