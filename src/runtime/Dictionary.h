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

private:
    std::optional<size_t> find(const Value& key) const;
    std::vector<std::pair<Value, Value>> m_entries;
};

}
