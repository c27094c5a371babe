#include "runtime/script/PropertyTable.h"

#include <algorithm>
#include <cassert>

namespace runtime {

void PropertyTable::buildIndex()
{
    for (const Property& property : m_own) {
        [[maybe_unused]] bool fresh = m_index.emplace(property.name, &property).second;
        assert(fresh && "a class declares each property once");
    }
    if (m_base) {
        for (const auto& [name, property] : m_base->m_index)
            m_index.emplace(name, property);
    }
}

const PropertyTable::Property* PropertyTable::find(std::string_view name) const
{
    // Object's table and plain objects' lookups hash nothing.
    if (m_index.empty())
        return nullptr;
    auto found = m_index.find(name);
    return found != m_index.end() ? found->second : nullptr;
}

std::vector<std::string> PropertyTable::names() const
{
    std::vector<std::string> names;
    for (const PropertyTable* table = this; table; table = table->m_base) {
        for (const Property& property : table->m_own) {
            if (std::find(names.begin(), names.end(), property.name) == names.end())
                names.push_back(property.name);
        }
    }
    return names;
}

}
