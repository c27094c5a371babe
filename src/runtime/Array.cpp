/*
 * Implements the Array's list operations over one std::vector and routes property names to them. A
 * canonical index name reads or writes an element, and "length" reads or resizes the list. Any
 * other name falls through to Object's own handling.
 */
#include "runtime/Array.h"

#include <algorithm>
#include <charconv>

namespace runtime {

namespace {
// The index named by a property name, when the name is a canonical index.
bool parseIndex(std::string_view name, size_t& index)
{
    // A leading zero makes a name non-canonical, so "01" stays an ordinary property while "0" is
    // an index.
    if (name.empty() || (name.size() > 1 && name[0] == '0'))
        return false;
    // from_chars must consume the whole name, so "1x" is rejected, as is a number too large for
    // size_t.
    auto result = std::from_chars(name.data(), name.data() + name.size(), index);
    return result.ec == std::errc() && result.ptr == name.data() + name.size();
}
}

void Array::set(size_t index, const Value& value)
{
    if (index >= m_elements.size())
        m_elements.resize(index + 1);
    m_elements[index] = value;
}

uint32_t Array::push(const Value& value)
{
    m_elements.push_back(value);
    return length();
}

uint32_t Array::push(std::initializer_list<Value> values)
{
    m_elements.insert(m_elements.end(), values.begin(), values.end());
    return length();
}

Value Array::pop()
{
    if (m_elements.empty())
        return Value();
    Value last = std::move(m_elements.back());
    m_elements.pop_back();
    return last;
}

Value Array::shift()
{
    if (m_elements.empty())
        return Value();
    Value first = std::move(m_elements.front());
    m_elements.erase(m_elements.begin());
    return first;
}

ArrayPtr Array::splice(int32_t start, uint32_t deleteCount, std::initializer_list<Value> insert)
{
    int64_t size = static_cast<int64_t>(m_elements.size());
    // A negative start counts back from the end, clamped at 0, and a positive one is clamped to
    // the size. With 5 elements and start -2, from is 3.
    int64_t from = start < 0 ? std::max<int64_t>(0, size + start) : std::min<int64_t>(start, size);
    // The count is clamped to what lies after from, so the UINT32_MAX of the one-argument form
    // removes everything from start on. With from 3 of 5, count is 2.
    int64_t count = std::min<int64_t>(deleteCount, size - from);
    auto removed = std::make_shared<Array>(std::vector<Value>(m_elements.begin() + from, m_elements.begin() + from + count));
    m_elements.erase(m_elements.begin() + from, m_elements.begin() + from + count);
    m_elements.insert(m_elements.begin() + from, insert.begin(), insert.end());
    return removed;
}

ArrayPtr Array::splice(int32_t start)
{
    return splice(start, UINT32_MAX);
}

int32_t Array::indexOf(const Value& value, int32_t fromIndex) const
{
    int64_t size = static_cast<int64_t>(m_elements.size());
    // A negative fromIndex counts back from the end. One at or past the size runs no iterations
    // and gives -1.
    int64_t from = fromIndex < 0 ? std::max<int64_t>(0, size + fromIndex) : fromIndex;
    for (int64_t i = from; i < size; ++i) {
        if (m_elements[i].strictEquals(value))
            return static_cast<int32_t>(i);
    }
    return -1;
}

ArrayPtr Array::concat(std::initializer_list<Value> values) const
{
    auto result = std::make_shared<Array>(m_elements);
    for (const Value& v : values) {
        // Array arguments are flattened one level only.
        if (auto array = v.as<Array>())
            result->m_elements.insert(result->m_elements.end(), array->m_elements.begin(), array->m_elements.end());
        else
            result->m_elements.push_back(v);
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

bool Array::hasProperty(std::string_view name) const
{
    size_t index;
    // An index name exists only below the current length, so padding left by set counts as
    // present.
    if (parseIndex(name, index))
        return index < m_elements.size();
    return name == "length" || Object::hasProperty(name);
}

}
