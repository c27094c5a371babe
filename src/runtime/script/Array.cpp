/*
 * Implements the script Array over one vector held through a shared pointer. Every method that
 * changes the elements goes through mutableElements, which first copies the vector when another
 * holder still shares it, so a call holding sharedElements keeps its arguments as they were. The
 * property methods send canonical index names and "length" to the element operations and hand
 * every other name to Object.
 */
#include "runtime/script/Array.h"

#include <algorithm>
#include <charconv>

namespace runtime {

namespace {
// The index named by a property name, when the name is a canonical index
// (0 to 2^32 - 2); any other name is an ordinary property.
bool parseIndex(std::string_view name, size_t& index)
{
    // Empty names and names with a leading zero are rejected, so "01" stays an ordinary property
    // and never aliases index 1.
    if (name.empty() || (name.size() > 1 && name[0] == '0'))
        return false;
    auto result = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must parse. A sign makes from_chars fail for the unsigned type, and the bound
    // keeps 4294967295 out of the index range.
    return result.ec == std::errc() && result.ptr == name.data() + name.size() && index < 4294967295u;
}
}

Array::Array()
    : m_elements(std::make_shared<std::vector<Value>>())
{
}

Array::Array(std::initializer_list<Value> values)
    : m_elements(std::make_shared<std::vector<Value>>(values))
{
}

Array::Array(std::vector<Value> values)
    : m_elements(std::make_shared<std::vector<Value>>(std::move(values)))
{
}

std::vector<Value>& Array::mutableElements()
{
    // A call still reads the shared storage as its arguments: leave it to
    // the call and change a copy.
    if (m_elements.use_count() > 1)
        m_elements = std::make_shared<std::vector<Value>>(*m_elements);
    return *m_elements;
}

std::vector<Value>& Array::elements()
{
    return mutableElements();
}

std::string Array::toString() const
{
    std::string text;
    bool first = true;
    for (const Value& v : *m_elements) {
        if (!first)
            text += ',';
        first = false;
        // Nullish elements leave an empty slot, so the elements 1, null, 2 print as "1,,2".
        if (!v.isNullish())
            text += v.toString();
    }
    return text;
}

void Array::setLength(uint32_t length)
{
    mutableElements().resize(length);
}

void Array::set(size_t index, const Value& value)
{
    auto& elements = mutableElements();
    if (index >= elements.size())
        elements.resize(index + 1);
    elements[index] = value;
}

uint32_t Array::push(const Value& value)
{
    mutableElements().push_back(value);
    return length();
}

uint32_t Array::push(std::initializer_list<Value> values)
{
    auto& elements = mutableElements();
    elements.insert(elements.end(), values.begin(), values.end());
    return length();
}

Value Array::pop()
{
    // The emptiness check comes before mutableElements, so popping an empty shared Array makes no
    // copy; shift does the same.
    if (m_elements->empty())
        return Value();
    auto& elements = mutableElements();
    Value last = std::move(elements.back());
    elements.pop_back();
    return last;
}

Value Array::shift()
{
    if (m_elements->empty())
        return Value();
    auto& elements = mutableElements();
    Value first = std::move(elements.front());
    elements.erase(elements.begin());
    return first;
}

ArrayPtr Array::splice(int32_t start, uint32_t deleteCount, std::span<const Value> insert)
{
    int64_t size = static_cast<int64_t>(m_elements->size());
    // Clamps start into 0..size: with 5 elements, start -2 gives 3 and start 9 gives 5.
    int64_t from = start < 0 ? std::max<int64_t>(0, size + start) : std::min<int64_t>(start, size);
    // deleteCount is cut to what remains after from, so from 3 of 5 gives count 2, and UINT32_MAX
    // removes everything to the end.
    int64_t count = std::min<int64_t>(deleteCount, size - from);
    // The inserted values may be this Array's own elements: copy them before
    // the storage changes.
    std::vector<Value> inserted(insert.begin(), insert.end());
    auto& elements = mutableElements();
    auto first = elements.begin() + from;
    // The removed values are moved into the returned Array before erase drops their slots.
    auto removed = std::make_shared<Array>(std::vector<Value>(std::make_move_iterator(first), std::make_move_iterator(first + count)));
    elements.erase(first, first + count);
    elements.insert(elements.begin() + from, std::make_move_iterator(inserted.begin()), std::make_move_iterator(inserted.end()));
    return removed;
}

ArrayPtr Array::splice(int32_t start)
{
    return splice(start, UINT32_MAX);
}

int32_t Array::indexOf(const Value& value, int32_t fromIndex) const
{
    const auto& elements = *m_elements;
    int64_t size = static_cast<int64_t>(elements.size());
    // A fromIndex at or past the end skips the loop and returns -1. A fromIndex of -1 on 4
    // elements starts the search at 3.
    int64_t from = fromIndex < 0 ? std::max<int64_t>(0, size + fromIndex) : fromIndex;
    for (int64_t i = from; i < size; ++i) {
        if (elements[i].strictEquals(value))
            return static_cast<int32_t>(i);
    }
    return -1;
}

ArrayPtr Array::concat(std::span<const Value> values) const
{
    auto result = std::make_shared<Array>(*m_elements);
    auto& out = *result->m_elements;
    for (const Value& v : values) {
        // Only one level is flattened: an Array nested inside an Array argument is appended as a
        // single value.
        if (auto array = v.as<Array>())
            out.insert(out.end(), array->m_elements->begin(), array->m_elements->end());
        else
            out.push_back(v);
    }
    return result;
}

Value Array::getProperty(std::string_view name) const
{
    size_t index;
    if (parseIndex(name, index))
        return get(index);
    if (name == "length")
        return Value(length());
    return Object::getProperty(name);
}

void Array::setProperty(std::string_view name, const Value& value)
{
    size_t index;
    if (parseIndex(name, index)) {
        set(index, value);
        return;
    }
    if (name == "length") {
        setLength(value.toUint());
        return;
    }
    Object::setProperty(name, value);
}

const PropertyTable::Property* Array::declaredSetter(std::string_view name) const
{
    size_t index;
    // setProperty handles index names and length itself, so no declared setter is reported for
    // them.
    if (parseIndex(name, index) || name == "length")
        return nullptr;
    return Object::declaredSetter(name);
}

bool Array::hasProperty(std::string_view name) const
{
    size_t index;
    // An index past the end counts as absent, although getProperty still reads it as undefined.
    if (parseIndex(name, index))
        return index < m_elements->size();
    return name == "length" || Object::hasProperty(name);
}

}
