/*
 * Stores entries in one vector searched linearly with strict equality, so each lookup, set and
 * removal costs time in proportion to the entry count.
 */
#include "runtime/Dictionary.h"

namespace runtime {

std::optional<size_t> Dictionary::find(const Value& key) const
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].first.strictEquals(key))
            return i;
    }
    return std::nullopt;
}

Value Dictionary::get(const Value& key) const
{
    if (auto i = find(key))
        return m_entries[*i].second;
    return Value();
}

void Dictionary::set(const Value& key, const Value& value)
{
    // Setting an existing key replaces its value in place and keeps its position in the order.
    if (auto i = find(key))
        m_entries[*i].second = value;
    else
        m_entries.emplace_back(key, value);
}

bool Dictionary::has(const Value& key) const
{
    return find(key).has_value();
}

bool Dictionary::remove(const Value& key)
{
    if (auto i = find(key)) {
        // Erasing shifts later entries down, keeping the rest in insertion order.
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(*i));
        return true;
    }
    return false;
}

std::vector<Value> Dictionary::keys() const
{
    std::vector<Value> result;
    result.reserve(m_entries.size());
    for (auto& entry : m_entries)
        result.push_back(entry.first);
    return result;
}

}
