#pragma once

#include "runtime/Object.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace runtime {

class Array;
using ArrayPtr = std::shared_ptr<Array>;

// The script Array: a dense list of values. Index names ("0", "1", ...)
// and "length" are reachable by name too.
class Array : public Object {
public:
    Array() = default;
    Array(std::initializer_list<Value> values) : m_elements(values) { }
    explicit Array(std::vector<Value> values) : m_elements(std::move(values)) { }

    static ArrayPtr of(std::initializer_list<Value> values) { return std::make_shared<Array>(values); }

    std::string className() const override { return "Array"; }

    uint32_t length() const { return static_cast<uint32_t>(m_elements.size()); }
    // Setting the length drops elements or pads with undefined.
    void setLength(uint32_t length) { m_elements.resize(length); }

    // Reading past the end gives undefined; writing past the end grows the
    // Array, padding with undefined.
    Value get(size_t index) const { return index < m_elements.size() ? m_elements[index] : Value(); }
    void set(size_t index, const Value& value);

    // Appends the values; returns the new length.
    uint32_t push(const Value& value);
    uint32_t push(std::initializer_list<Value> values);
    // Removes the last element and returns it (undefined when empty).
    Value pop();
    Value shift();
    // Removes deleteCount elements at start (negative start counts from the
    // end), inserts the given values there and returns the removed ones.
    ArrayPtr splice(int32_t start, uint32_t deleteCount, std::initializer_list<Value> insert = {});
    ArrayPtr splice(int32_t start);
    // The first index at or after fromIndex whose element is strictly
    // equal to value, else -1.
    int32_t indexOf(const Value& value, int32_t fromIndex = 0) const;
    // A new Array: this one's elements, then each argument's elements when
    // it is an Array, else the argument itself.
    ArrayPtr concat(std::initializer_list<Value> values = {}) const;

    const std::vector<Value>& elements() const { return m_elements; }
    std::vector<Value>& elements() { return m_elements; }

    Value getProperty(std::string_view name) const override;
    void setProperty(std::string_view name, const Value& value) override;
    bool hasProperty(std::string_view name) const override;

private:
    std::vector<Value> m_elements;
};

}
