#pragma once

#include "runtime/script/Object.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace runtime {

class Array;
using ArrayPtr = std::shared_ptr<Array>;

// The script Array: a dense list of values. Index names ("0", "1", ...)
// and "length" are reachable by name too.
//
// The elements live in shared storage so that Function::apply can pass
// them as an argument list without copying: while a call holds the
// storage, any change to the Array first gives the Array a copy of its own,
// and the call's arguments stay as they were.
class Array : public Object {
public:
    Array();
    Array(std::initializer_list<Value> values);
    explicit Array(std::vector<Value> values);

    static ArrayPtr of(std::initializer_list<Value> values) { return std::make_shared<Array>(values); }

    std::string className() const override { return "Array"; }
    // The elements' texts joined by commas; undefined and null print empty.
    std::string toString() const override;

    uint32_t length() const { return static_cast<uint32_t>(m_elements->size()); }
    // Setting the length drops elements or pads with undefined.
    void setLength(uint32_t length);

    // Reading past the end gives undefined; writing past the end grows the
    // Array, padding with undefined.
    Value get(size_t index) const { return index < m_elements->size() ? (*m_elements)[index] : Value(); }
    void set(size_t index, const Value& value);

    // Appends the values; returns the new length.
    uint32_t push(const Value& value);
    uint32_t push(std::initializer_list<Value> values);
    // Removes the last element and returns it (undefined when empty).
    Value pop();
    Value shift();
    // Removes deleteCount elements at start (negative start counts from the
    // end), inserts the given values there and returns the removed ones.
    ArrayPtr splice(int32_t start, uint32_t deleteCount, std::span<const Value> insert);
    ArrayPtr splice(int32_t start, uint32_t deleteCount, std::initializer_list<Value> insert = {})
    {
        return splice(start, deleteCount, std::span<const Value>(insert.begin(), insert.size()));
    }
    ArrayPtr splice(int32_t start);
    // The first index at or after fromIndex (negative counts from the end)
    // whose element is strictly equal to value, else -1.
    int32_t indexOf(const Value& value, int32_t fromIndex = 0) const;
    // A new Array: this one's elements, then each argument's elements when
    // it is an Array, else the argument itself.
    ArrayPtr concat(std::span<const Value> values) const;
    ArrayPtr concat(std::initializer_list<Value> values = {}) const
    {
        return concat(std::span<const Value>(values.begin(), values.size()));
    }

    const std::vector<Value>& elements() const { return *m_elements; }
    // Mutable access; the Array stops sharing its storage first.
    std::vector<Value>& elements();
    // The storage itself, held by a call for the length of the call
    // (Function::apply).
    std::shared_ptr<const std::vector<Value>> sharedElements() const { return m_elements; }

    Value getProperty(std::string_view name) const override;
    void setProperty(std::string_view name, const Value& value) override;
    bool hasProperty(std::string_view name) const override;
    const PropertyTable::Property* declaredSetter(std::string_view name) const override;

private:
    std::vector<Value>& mutableElements();

    std::shared_ptr<std::vector<Value>> m_elements;
};

}
