#include "runtime/script/PropertyTable.h"

#include <algorithm>
#include <cassert>

namespace runtime {

void PropertyTable::add(Property property)
{
    [[maybe_unused]] bool fresh = m_index.emplace(property.name, m_own.size()).second;
    assert(fresh && "a class declares each property once");
    m_own.push_back(std::move(property));
}

const PropertyTable::Property* PropertyTable::find(std::string_view name) const
{
    for (const PropertyTable* table = this; table; table = table->m_base) {
        if (auto found = table->m_index.find(name); found != table->m_index.end())
            return &table->m_own[found->second];
    }
    return nullptr;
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
