#pragma once

#include "runtime/script/Value.h"

#include <initializer_list>
#include <string>
#include <string_view>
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
        // For a Number property, the same write from a number that is
        // already one, without making a Value of it; optional.
        void (*setNumber)(T&, double) = nullptr;
    };

    // A row with its class erased, as lookups hand it out. It reads and
    // writes the property of any object of the declaring class (or of a
    // subclass) through the row's own functions, without a name lookup: a
    // caller that writes one property over and over resolves its row once.
    class Property {
    public:
        std::string name;

        Value get(const Object& object) const { return m_get(m_rowGet, object); }
        // Only for a writable row.
        void set(Object& object, const Value& value) const { m_set(m_rowSet, object, value); }
        // Only for a writable row: set(object, Value(number)), directly when
        // the row takes numbers.
        void setNumber(Object& object, double number) const { m_setNumber(m_rowSetNumber, *this, object, number); }
        bool writable() const { return m_rowSet != nullptr; }

    private:
        friend class PropertyTable;
        // The row's function, cast back to its own type by the thunk made
        // for its class.
        using Erased = void (*)();
        template<typename T>
        static Value getAs(Erased get, const Object& object)
        {
            return reinterpret_cast<Value (*)(const T&)>(get)(static_cast<const T&>(object));
        }
        template<typename T>
        static void setAs(Erased set, Object& object, const Value& value)
        {
            reinterpret_cast<void (*)(T&, const Value&)>(set)(static_cast<T&>(object), value);
        }

        template<typename T>
        static void setNumberAs(Erased set, const Property&, Object& object, double number)
        {
            reinterpret_cast<void (*)(T&, double)>(set)(static_cast<T&>(object), number);
        }
        static void setNumberByValue(Erased, const Property& row, Object& object, double number)
        {
            row.set(object, Value(number));
        }

        Erased m_rowGet = nullptr;
        Erased m_rowSet = nullptr; // null when read-only
        Erased m_rowSetNumber = nullptr; // null when the row takes only Values
        Value (*m_get)(Erased, const Object&) = nullptr;
        void (*m_set)(Erased, Object&, const Value&) = nullptr;
        void (*m_setNumber)(Erased, const Property&, Object&, double) = nullptr;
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
            property.m_rowGet = reinterpret_cast<Property::Erased>(row.get);
            property.m_get = &Property::getAs<T>;
            if (row.set) {
                property.m_rowSet = reinterpret_cast<Property::Erased>(row.set);
                property.m_set = &Property::setAs<T>;
                if (row.setNumber) {
                    property.m_rowSetNumber = reinterpret_cast<Property::Erased>(row.setNumber);
                    property.m_setNumber = &Property::setNumberAs<T>;
                } else {
                    property.m_setNumber = &Property::setNumberByValue;
                }
            }
            table.m_own.push_back(std::move(property));
        }
        table.buildIndex();
        return table;
    }

    // The row for the name, this class's first, then its bases'; null for
    // a name no class declares.
    const Property* find(std::string_view name) const
    {
        // Object's table and plain objects' lookups hash nothing, and take
        // no call.
        return m_index.empty() ? nullptr : findIndexed(name);
    }
    // Every declared name, this class's rows first, each name once.
    std::vector<std::string> names() const;

private:
    // Indexes this class's rows, then every base name they do not repeat.
    void buildIndex();
    // Where the name's probe starts. The names are a class's own few, fixed
    // when the table is made: a hash of the length and three letters tells
    // them apart well enough, without a pass over every letter.
    size_t firstSlot(std::string_view name) const;
    const Property* findIndexed(std::string_view name) const;

    const PropertyTable* m_base = nullptr;
    std::vector<Property> m_own;
    // Every name the class reaches, its bases' too, so that a lookup hashes
    // the name once: rows by name in a table at most half full, probed from
    // firstSlot to the next empty slot. Empty for a class with no rows.
    std::vector<const Property*> m_index;
    // The table's size is 2 to the power (64 - m_shift).
    unsigned m_shift = 64;
};

}
