/*
 * Gives each script Object its text form and its properties. Declared properties come from the
 * table properties() returns; other names live as dynamic name–value pairs in m_properties,
 * searched linearly. getPropertyOf and setPropertyOf reach these through a Value.
 */
#include "runtime/script/Object.h"

#include "runtime/script/Errors.h"

#include <tuple>
#include <utility>

namespace runtime {

std::string Object::toString() const
{
    std::string name = className();
    // "flash.utils::Dictionary" prints as "[object Dictionary]"; a dotted name keeps its last part
    // too.
    if (auto pos = name.rfind("::"); pos != std::string::npos)
        name = name.substr(pos + 2);
    else if (auto dot = name.rfind('.'); dot != std::string::npos)
        name = name.substr(dot + 1);
    return "[object " + name + "]";
}

const Value* Object::findDynamic(std::string_view name) const
{
    for (auto& [key, value] : m_properties) {
        if (key == name)
            return &value;
    }
    return nullptr;
}

const PropertyTable& Object::propertyTable()
{
    // One default-built table, made on first call and shared by every caller.
    static const PropertyTable table;
    return table;
}

Value Object::getProperty(std::string_view name) const
{
    // Declared properties are read first, so a dynamic entry of the same name is hidden.
    if (const PropertyTable::Property* declared = properties().find(name))
        return declared->get(*this);
    if (const Value* v = findDynamic(name))
        return *v;
    return Value();
}

void Object::setProperty(std::string_view name, const Value& value)
{
    // Only a writable declared property takes the value; otherwise the name is stored as a dynamic
    // property.
    if (const PropertyTable::Property* declared = properties().find(name); declared && declared->writable()) {
        declared->set(*this, value);
        return;
    }
    for (auto& [key, existing] : m_properties) {
        if (key == name) {
            existing = value;
            return;
        }
    }
    // New names go last, so propertyNames lists them in first-set order.
    m_properties.emplace_back(std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple(value));
}

bool Object::hasProperty(std::string_view name) const
{
    return properties().find(name) != nullptr || findDynamic(name) != nullptr;
}

const PropertyTable::Property* Object::declaredSetter(std::string_view name) const
{
    const PropertyTable::Property* declared = properties().find(name);
    return declared && declared->writable() ? declared : nullptr;
}

bool Object::deleteProperty(std::string_view name)
{
    // Only dynamic entries are removed; a declared name alone returns false.
    for (auto it = m_properties.begin(); it != m_properties.end(); ++it) {
        if (it->first == name) {
            m_properties.erase(it);
            return true;
        }
    }
    return false;
}

std::vector<std::string> Object::propertyNames() const
{
    std::vector<std::string> names;
    names.reserve(m_properties.size());
    for (auto& entry : m_properties)
        names.push_back(entry.first);
    return names;
}

Value getPropertyOf(const Value& object, std::string_view name)
{
    // checked raises TypeError #1009 when the Value holds no object.
    return checked(object.asObject()).getProperty(name);
}

void setPropertyOf(const Value& object, std::string_view name, const Value& value)
{
    checked(object.asObject()).setProperty(name, value);
}

}
