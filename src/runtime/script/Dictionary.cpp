#include "runtime/script/Dictionary.h"

#include <bit>
#include <cmath>
#include <functional>

namespace runtime {

size_t Dictionary::KeyHash::operator()(const Value& key) const
{
    switch (key.type()) {
    case Value::Type::Undefined:
        return 0x9e3779b97f4a7c15ull;
    case Value::Type::Null:
        return 0x7f4a7c159e3779b9ull;
    case Value::Type::Boolean:
        return key.boolean() ? 0x85ebca6bull : 0xc2b2ae35ull;
    case Value::Type::Int:
    case Value::Type::Uint:
    case Value::Type::Number: {
        // int, uint and Number keys of equal value must meet, so all hash as
        // a Number; -0 and 0 are equal, and every NaN hashes alike.
        double d = key.toNumber();
        if (std::isnan(d))
            return 0x27d4eb2full;
        if (d == 0)
            d = 0;
        return std::hash<uint64_t>()(std::bit_cast<uint64_t>(d));
    }
    case Value::Type::String:
        return std::hash<std::string>()(key.string());
    case Value::Type::Object:
    case Value::Type::Function:
        return std::hash<const void*>()(key.objectAddress());
    }
    return 0;
}

bool Dictionary::KeyEqual::operator()(const Value& a, const Value& b) const
{
    if (a.strictEquals(b))
        return true;
    // NaN is not strictly equal to itself, but a NaN key must be found again.
    return a.isNumeric() && b.isNumeric() && std::isnan(a.toNumber()) && std::isnan(b.toNumber());
}

Value Dictionary::get(const Value& key) const
{
    auto found = m_index.find(key);
    if (found == m_index.end())
        return Value();
    return m_entries[found->second].value;
}

const Value* Dictionary::find(const Value& key) const
{
    auto found = m_index.find(key);
    return found != m_index.end() ? &m_entries[found->second].value : nullptr;
}

void Dictionary::set(const Value& key, const Value& value)
{
    auto [found, inserted] = m_index.try_emplace(key, m_entries.size());
    if (inserted)
        m_entries.push_back(Entry { key, value });
    else
        m_entries[found->second].value = value;
}

bool Dictionary::has(const Value& key) const
{
    return m_index.contains(key);
}

bool Dictionary::remove(const Value& key)
{
    auto found = m_index.find(key);
    if (found == m_index.end())
        return false;
    Entry& entry = m_entries[found->second];
    m_index.erase(found);
    // The hole keeps the later entries' positions; the key and value are
    // released now.
    entry.removed = true;
    entry.key = Value();
    entry.value = Value();
    compactIfSparse();
    return true;
}

void Dictionary::compactIfSparse()
{
    size_t holes = m_entries.size() - m_index.size();
    if (holes < 16 || holes < m_index.size())
        return;
    std::vector<Entry> live;
    live.reserve(m_index.size());
    for (auto& entry : m_entries) {
        if (entry.removed)
            continue;
        m_index.find(entry.key)->second = live.size();
        live.push_back(std::move(entry));
    }
    m_entries = std::move(live);
}

void Dictionary::clear()
{
    m_entries.clear();
    m_index.clear();
}

std::vector<Value> Dictionary::keys() const
{
    std::vector<Value> result;
    result.reserve(m_index.size());
    for (auto& entry : m_entries) {
        if (!entry.removed)
            result.push_back(entry.key);
    }
    return result;
}

Value Dictionary::getProperty(std::string_view name) const
{
    return get(Value(name));
}

void Dictionary::setProperty(std::string_view name, const Value& value)
{
    set(Value(name), value);
}

bool Dictionary::hasProperty(std::string_view name) const
{
    return has(Value(name));
}

bool Dictionary::deleteProperty(std::string_view name)
{
    return remove(Value(name));
}

}
