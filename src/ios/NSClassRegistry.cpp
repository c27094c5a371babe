/*
 * Keeps one process-wide map from names to heap-allocated NSClass records that are never erased.
 * Registering turns a flag on and unregistering turns it off. A pointer handed out by
 * NSClassFromString therefore stays valid after its class is removed, and the same pointer comes
 * back when the class is registered again.
 */
#include "ios/NSClassRegistry.h"

#include <map>
#include <memory>
#include <mutex>

namespace ios {

namespace {

struct Registry {
    std::mutex mutex;
    // Every class ever registered, kept so lookups may hold on to it; the
    // flag says whether the platform has it now.
    std::map<std::string, std::pair<std::unique_ptr<NSClass>, bool>, std::less<>> classes;
};

Registry& registry()
{
    static Registry r;
    return r;
}

}

void NSClassRegistry::registerClass(std::string_view name)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.classes.find(name);
    // std::less<> lets find take the string_view without building a std::string; a new name is
    // inserted as absent and the next line turns it on.
    if (it == r.classes.end())
        it = r.classes.emplace(std::string(name), std::make_pair(std::make_unique<NSClass>(NSClass { std::string(name) }), false)).first;
    it->second.second = true;
}

void NSClassRegistry::unregisterClass(std::string_view name)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (auto it = r.classes.find(name); it != r.classes.end())
        it->second.second = false;
}

const NSClass* NSClassFromString(std::string_view name)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.classes.find(name);
    // A name that was registered and later unregistered gives null, just like one that was never
    // registered.
    return it != r.classes.end() && it->second.second ? it->second.first.get() : nullptr;
}

}
