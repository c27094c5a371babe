/*
 * Keeps class bindings, owned and keyed by normalized name, plus an index from C++ type to a
 * binding for that type. add keeps the two indexes in step. instantiate looks a name up, allocates
 * the object, hands it the current library's symbol for the binding's stored name, and only then
 * runs its constructor.
 */
#include "runtime/timeline/ClassRegistry.h"

#include "runtime/script/Errors.h"
#include "runtime/timeline/Library.h"

namespace runtime {

ClassRegistry& ClassRegistry::instance()
{
    static ClassRegistry registry;
    return registry;
}

std::string ClassRegistry::normalize(std::string_view name)
{
    std::string result;
    result.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        // Each "::" pair becomes one '.' and the second colon is skipped; a lone ':' is copied, so
        // "a:::b" gives "a.:b".
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            result += '.';
            ++i;
        } else {
            result += name[i];
        }
    }
    return result;
}

void ClassRegistry::add(ClassBinding binding)
{
    std::string key = normalize(binding.name);
    binding.name = key;
    auto owned = std::make_unique<ClassBinding>(std::move(binding));
    if (auto old = m_byName.find(key); old != m_byName.end()) {
        // Forget the replaced binding's type unless another name serves it.
        auto byType = m_byType.find(old->second->type);
        // Only when the type entry points at the replaced binding, which is destroyed once the new
        // one takes its name slot.
        if (byType != m_byType.end() && byType->second == old->second.get())
            m_byType.erase(byType);
    }
    // try_emplace keeps an existing entry, so a type registered under several names resolves to
    // the first of them.
    m_byType.try_emplace(owned->type, owned.get());
    m_byName[key] = std::move(owned);
}

const ClassBinding* ClassRegistry::find(std::string_view name) const
{
    auto it = m_byName.find(normalize(name));
    return it == m_byName.end() ? nullptr : it->second.get();
}

const ClassBinding* ClassRegistry::find(std::type_index type) const
{
    auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : it->second;
}

SymbolDefinitionPtr ClassRegistry::symbolFor(std::type_index type) const
{
    const ClassBinding* binding = find(type);
    return binding ? Library::current().findByClass(binding->name) : nullptr;
}

ObjectPtr instantiate(std::string_view className)
{
    const ClassBinding* binding = ClassRegistry::instance().find(className);
    if (!binding)
        throw ReferenceError(1065, "Variable " + std::string(className) + " is not defined.");
    ObjectPtr object = binding->allocate();
    if (binding->attach) {
        if (auto symbol = Library::current().findByClass(binding->name))
            binding->attach(*object, symbol);
    }
    if (binding->construct)
        binding->construct(*object);
    return object;
}

}
