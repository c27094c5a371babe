#pragma once

#include "runtime/script/Object.h"

#include <cstdint>
#include <vector>

namespace runtime {

// The script Dictionary: keys are compared by identity (objects and
// Functions by reference, other values by strict equality, so 1, 1u and
// 1.0 are one key; NaN finds itself), entries keep insertion order for
// enumeration. Lookups hash the key and take constant time on average.
// Keys are held strongly.
class Dictionary : public Object {
public:
    std::string className() const override { return "flash.utils::Dictionary"; }

    Value get(const Value& key) const;
    // The value stored for the key, or null when there is none; valid until
    // the Dictionary changes.
    const Value* find(const Value& key) const;
    void set(const Value& key, const Value& value);
    bool has(const Value& key) const;
    // `delete dict[key]`; false when there was no entry.
    bool remove(const Value& key);
    size_t size() const { return m_live; }
    // The keys in insertion order (`for (var k in dict)`); a snapshot, so
    // the Dictionary may change while the caller walks it.
    std::vector<Value> keys() const;
    void clear();
    // Walks the entries in insertion order and removes each one for which
    // predicate(key, value) is true. The predicate must not change this
    // Dictionary. Takes no key snapshot, so a walk allocates nothing unless
    // its removals leave the table sparse enough to compact. Returns the
    // number of entries removed.
    template<typename Predicate>
    size_t removeIf(Predicate predicate);

    // `dict.name` and `dict["name"]` reach the entry keyed by that String.
    Value getProperty(std::string_view name) const override;
    void setProperty(std::string_view name, const Value& value) override;
    bool hasProperty(std::string_view name) const override;
    bool deleteProperty(std::string_view name) override;
    // None: every name is an entry.
    const PropertyTable::Property* declaredSetter(std::string_view) const override { return nullptr; }

private:
    struct KeyHash {
        size_t operator()(const Value& key) const;
    };
    struct KeyEqual {
        bool operator()(const Value& a, const Value& b) const;
    };
    struct Entry {
        Value key;
        Value value;
        size_t hash = 0;
        bool removed = false;
    };

    // The index: a table of positions in m_entries, probed linearly from
    // the slot the key's hash picks, kept at most half full with the slots
    // of removed keys counted. Its size is a power of two, so that a slot
    // is picked by the hash's top bits rather than by a division.
    static constexpr uint32_t emptySlot = 0;
    static constexpr uint32_t removedSlot = UINT32_MAX;
    // The slot holding the key, or noSlot.
    static constexpr size_t noSlot = SIZE_MAX;
    size_t findSlot(const Value& key, size_t hash) const;
    size_t firstSlot(size_t hash) const { return static_cast<size_t>((hash * 0x9E3779B97F4A7C15u) >> m_shift); }
    // Builds the table afresh for the live entries, with room for one more
    // and for as many changes again before the next rebuild.
    void rebuildIndex();
    // Takes the key in the slot out of the index and releases its entry's
    // key and value.
    void removeAt(size_t slot);
    void compactIfSparse();

    // Entries in insertion order; removed ones stay as holes until
    // compaction, so that removal does not shift the positions the slots
    // hold (each holds its entry's position plus one).
    std::vector<Entry> m_entries;
    std::vector<uint32_t> m_slots;
    unsigned m_shift = 64;
    size_t m_live = 0;
    size_t m_removedSlots = 0;
};

template<typename Predicate>
size_t Dictionary::removeIf(Predicate predicate)
{
    size_t removed = 0;
    for (auto& entry : m_entries) {
        if (entry.removed || !predicate(static_cast<const Value&>(entry.key), static_cast<const Value&>(entry.value)))
            continue;
        removeAt(findSlot(entry.key, entry.hash));
        ++removed;
    }
    if (removed)
        compactIfSparse();
    return removed;
}

}
