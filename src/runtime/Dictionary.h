#pragma once

#include "runtime/Object.h"

#include <optional>
#include <vector>

namespace runtime {

// The script Dictionary: keys are compared by identity (objects and
// Functions by reference, other values by strict equality), entries keep
// insertion order for enumeration.
class Dictionary : public Object {
public:
    std::string className() const override { return "flash.utils::Dictionary"; }

    Value get(const Value& key) const;
    void set(const Value& key, const Value& value);
    bool has(const Value& key) const;
    // `delete dict[key]`; false when there was no entry.
    bool remove(const Value& key);
    size_t size() const { return m_entries.size(); }
    // The keys in insertion order (`for (var k in dict)`).
    std::vector<Value> keys() const;
    void clear() { m_entries.clear(); }
    // The entry at a position of the insertion order, for walks that must
    // not allocate (a key snapshot would) and that may delete the entry
    // being visited; index must be below size().
    const Value& keyAt(size_t index) const { return m_entries[index].first; }
    const Value& valueAt(size_t index) const { return m_entries[index].second; }

private:
    std::optional<size_t> find(const Value& key) const;
    std::vector<std::pair<Value, Value>> m_entries;
};

}
