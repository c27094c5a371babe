#include "runtime/script/Dictionary.h"

#include <bit>
#include <cmath>
#include <functional>

namespace runtime {

size_t Dictionary::KeyHash::operator()(const Value& key) const
{
    // Objects first, the usual keys, by a branch of their own.
    if (key.isObject())
        return std::hash<const void*>()(key.objectAddress());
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
    // The usual key, an object, is its own entry's key: told by address.
    if (a.type() == Value::Type::Object && b.type() == Value::Type::Object)
        return a.objectAddress() == b.objectAddress();
    if (a.strictEquals(b))
        return true;
    // NaN is not strictly equal to itself, but a NaN key must be found again.
    return a.isNumeric() && b.isNumeric() && std::isnan(a.toNumber()) && std::isnan(b.toNumber());
}

size_t Dictionary::findSlot(const Value& key, size_t hash) const
{
    if (m_slots.empty())
        return noSlot;
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = firstSlot(hash);; slot = (slot + 1) & mask) {
        const uint32_t held = m_slots[slot];
        if (held == emptySlot)
            return noSlot;
        if (held != removedSlot) {
            const Entry& entry = m_entries[held - 1];
            if (entry.hash == hash && KeyEqual()(entry.key, key))
                return slot;
        }
    }
}

Value Dictionary::get(const Value& key) const
{
    const Value* value = find(key);
    return value ? *value : Value();
}

const Value* Dictionary::find(const Value& key) const
{
    size_t slot = findSlot(key, KeyHash()(key));
    return slot != noSlot ? &m_entries[m_slots[slot] - 1].value : nullptr;
}

void Dictionary::set(const Value& key, const Value& value)
{
    const size_t hash = KeyHash()(key);
    if (size_t slot = findSlot(key, hash); slot != noSlot) {
        m_entries[m_slots[slot] - 1].value = value;
        return;
    }
    if ((m_live + m_removedSlots + 1) * 2 > m_slots.size())
        rebuildIndex();
    const size_t mask = m_slots.size() - 1;
    size_t slot = firstSlot(hash);
    while (m_slots[slot] != emptySlot && m_slots[slot] != removedSlot)
        slot = (slot + 1) & mask;
    if (m_slots[slot] == removedSlot)
        --m_removedSlots;
    m_entries.push_back(Entry { key, value, hash });
    m_slots[slot] = static_cast<uint32_t>(m_entries.size());
    ++m_live;
}

bool Dictionary::has(const Value& key) const
{
    return findSlot(key, KeyHash()(key)) != noSlot;
}

bool Dictionary::remove(const Value& key)
{
    size_t slot = findSlot(key, KeyHash()(key));
    if (slot == noSlot)
        return false;
    removeAt(slot);
    compactIfSparse();
    return true;
}

void Dictionary::removeAt(size_t slot)
{
    Entry& entry = m_entries[m_slots[slot] - 1];
    m_slots[slot] = removedSlot;
    ++m_removedSlots;
    --m_live;
    // The hole keeps the later entries' positions; the key and value are
    // released now, the entry already out of the index.
    entry.removed = true;
    entry.key = Value();
    entry.value = Value();
}

void Dictionary::rebuildIndex()
{
    // At most a quarter full afterwards, the next key counted, so that a
    // quarter of the table's size in new keys and removals goes by before
    // the next rebuild. Sized only to stay under half full, a Dictionary of
    // 4,096 keys in which a key was removed and set again rebuilt its whole
    // table at every set.
    size_t size = 8;
    unsigned shift = 61;
    while (size < 4 * (m_live + 1)) {
        size *= 2;
        --shift;
    }
    m_slots.assign(size, emptySlot);
    m_shift = shift;
    m_removedSlots = 0;
    const size_t mask = size - 1;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].removed)
            continue;
        size_t slot = firstSlot(m_entries[i].hash);
        while (m_slots[slot] != emptySlot)
            slot = (slot + 1) & mask;
        m_slots[slot] = static_cast<uint32_t>(i + 1);
    }
}

void Dictionary::compactIfSparse()
{
    size_t holes = m_entries.size() - m_live;
    if (holes < 16 || holes < m_live)
        return;
    std::vector<Entry> live;
    live.reserve(m_live);
    for (auto& entry : m_entries) {
        if (!entry.removed)
            live.push_back(std::move(entry));
    }
    m_entries = std::move(live);
    rebuildIndex();
}

void Dictionary::clear()
{
    // Emptied before the entries go: releasing a key or a value may run
    // code that reads this Dictionary.
    std::vector<Entry> entries = std::move(m_entries);
    m_entries.clear();
    m_slots.clear();
    m_shift = 64;
    m_live = 0;
    m_removedSlots = 0;
}

std::vector<Value> Dictionary::keys() const
{
    std::vector<Value> result;
    result.reserve(m_live);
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
