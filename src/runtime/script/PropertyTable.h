#pragma once

#include "runtime/script/Value.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace runtime {

class Object;

// The members one class lets script code reach by name: each row names a
// property, how to read it and, unless it is read-only, how to write it.
// Object::getProperty, setProperty and hasProperty all read the table, so a
// name is written once. A class's table holds its own rows and falls back
// on its base class's table; names found in neither are dynamic properties.
//
//     const PropertyTable& Sprite::propertyTable()
//     {
//         static const PropertyTable table = PropertyTable::of<Sprite>(DisplayObjectContainer::propertyTable(), {
//             { "buttonMode", [](const Sprite& s) { return Value(s.buttonMode()); },
//                             [](Sprite& s, const Value& v) { s.setButtonMode(v.toBoolean()); } },
//         });
//         return table;
//     }
//     const PropertyTable& Sprite::properties() const { return propertyTable(); }
class PropertyTable {
public:
    // One row as a class writes it; captureless lambdas convert to these.
    template<typename T>
    struct Row {
        std::string_view name;
        Value (*get)(const T&);
        void (*set)(T&, const Value&) = nullptr;
    };

    // A row with its class erased, as lookups use it.
    struct Property {
        std::string name;
        std::function<Value(const Object&)> get;
        std::function<void(Object&, const Value&)> set; // empty when read-only
    };

    // The table with no rows: Object's.
    PropertyTable() = default;
    PropertyTable(const PropertyTable&) = delete;
    PropertyTable& operator=(const PropertyTable&) = delete;
    PropertyTable(PropertyTable&&) = default;

    // The table of class T: its rows, then base's. A row that repeats a
    // base name replaces the base's row for T and its subclasses.
    template<typename T>
    static PropertyTable of(const PropertyTable& base, std::initializer_list<Row<T>> rows)
    {
        PropertyTable table;
        table.m_base = &base;
        table.m_own.reserve(rows.size());
        for (const Row<T>& row : rows) {
            Property property;
            property.name = std::string(row.name);
            property.get = [get = row.get](const Object& object) { return get(static_cast<const T&>(object)); };
            if (row.set)
                property.set = [set = row.set](Object& object, const Value& value) { set(static_cast<T&>(object), value); };
            table.add(std::move(property));
        }
        return table;
    }

    // The row for the name, this class's first, then its bases'; null for
    // a name no class declares.
    const Property* find(std::string_view name) const;
    // Every declared name, this class's rows first, each name once.
    std::vector<std::string> names() const;

private:
    void add(Property property);

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    const PropertyTable* m_base = nullptr;
    std::vector<Property> m_own;
    std::unordered_map<std::string, size_t, Hash, std::equal_to<>> m_index;
};

}
