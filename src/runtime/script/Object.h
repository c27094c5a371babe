#pragma once

#include "runtime/script/Errors.h"
#include "runtime/script/PropertyTable.h"
#include "runtime/script/Value.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime {

// The base of every script object: a shared object with dynamic properties
// kept in insertion order. A class that lets script code reach its fields
// by name ("obj" + n) declares them once in a PropertyTable and returns it
// from properties(); getProperty, setProperty and hasProperty read it
// before the dynamic properties.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // The qualified class name, as getQualifiedClassName reports it.
    virtual std::string className() const { return "Object"; }
    // "[object ClassName]" unless the class prints itself otherwise.
    virtual std::string toString() const;

    // The properties this object's class declares (Object declares none).
    // A class with properties of its own overrides this to return its
    // propertyTable(), whose rows fall back on its base class's table.
    virtual const PropertyTable& properties() const { return propertyTable(); }
    static const PropertyTable& propertyTable();

    // Property access by name: a declared property, else a dynamic one. A
    // name that is neither reads as undefined. Writing a declared
    // read-only name stores a dynamic property that reads never reach.
    virtual Value getProperty(std::string_view name) const;
    virtual void setProperty(std::string_view name, const Value& value);
    virtual bool hasProperty(std::string_view name) const;
    // Deletes a dynamic property; false when there was none.
    virtual bool deleteProperty(std::string_view name);
    // The declared row through which setProperty writes the name on this
    // object, or null when it writes something else (a dynamic property,
    // or a name the class handles itself). Code that writes one name many
    // times resolves it here once and then writes through the row.
    virtual const PropertyTable::Property* declaredSetter(std::string_view name) const;

    // The dynamic properties' names, in insertion order.
    std::vector<std::string> propertyNames() const;
    size_t dynamicPropertyCount() const { return m_properties.size(); }
    // The dynamic properties themselves, in insertion order, for a walk that
    // changes nothing on the way (a write invalidates the span).
    std::span<const std::pair<std::string, Value>> dynamicProperties() const { return m_properties; }
    // Room for this many dynamic properties, as an object literal of known
    // size gets it.
    void reserveProperties(size_t count) { m_properties.reserve(count); }

    // A strong reference to this object (shared_from_this) of the wanted type.
    template<typename T = Object>
    std::shared_ptr<T> self() { return std::static_pointer_cast<T>(shared_from_this()); }
    template<typename T = Object>
    std::shared_ptr<const T> self() const { return std::static_pointer_cast<const T>(shared_from_this()); }

protected:
    const Value* findDynamic(std::string_view name) const;

private:
    std::vector<std::pair<std::string, Value>> m_properties;
};

// Makes a script object: first the C++ object, then its script constructor
// (a method named construct, when the class has one), so that a constructor
// may use its own shared reference (join a timeline, register listeners).
// An error thrown by the script constructor propagates and the object is
// dropped.
template<typename T, typename... Args>
std::shared_ptr<T> make(Args&&... args)
{
    if constexpr (requires(T& t) { t.construct(std::forward<Args>(args)...); }) {
        auto object = std::make_shared<T>();
        object->construct(std::forward<Args>(args)...);
        return object;
    } else {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }
}

// Script code's conversion T(value) of an object: null stays null, an
// object of another class is a TypeError (#1034).
template<typename T, typename U>
std::shared_ptr<T> coerce(const std::shared_ptr<U>& object)
{
    if (!object)
        return nullptr;
    auto converted = std::dynamic_pointer_cast<T>(object);
    if (!converted)
        throwTypeCoercion(object->toString(), classNameOf(typeid(T)));
    return converted;
}

// The same for a non-owning link (parent, root); the result is a strong
// reference.
template<typename T, typename U>
std::shared_ptr<T> coerce(U* object)
{
    if (!object)
        return nullptr;
    return coerce<T>(object->template self<U>());
}

// Reads a property of a possibly null object: the null-reference error when
// the object is null, as script code gets for `a.b` with a null `a`.
Value getPropertyOf(const Value& object, std::string_view name);
void setPropertyOf(const Value& object, std::string_view name, const Value& value);

}
