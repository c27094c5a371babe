#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace runtime {

class Object;
class Function;
using ObjectPtr = std::shared_ptr<Object>;
using FunctionPtr = std::shared_ptr<Function>;

// The script value: undefined, null, Boolean, int, uint, Number, String,
// object or Function. int, uint and Number stay distinct types; the
// conversions follow the script language's rules.
class Value {
public:
    enum class Type { Undefined, Null, Boolean, Int, Uint, Number, String, Object, Function };

    struct NullTag {};
    static constexpr NullTag null {};

    constexpr Value() : m_data() { }
    Value(NullTag) : m_data(NullTag {}) { }
    Value(bool b) : m_data(b) { }
    Value(int32_t i) : m_data(i) { }
    Value(uint32_t u) : m_data(u) { }
    Value(double d) : m_data(d) { }
    Value(std::string s) : m_data(std::move(s)) { }
    Value(const char* s) : m_data(std::string(s)) { }
    Value(std::string_view s) : m_data(std::string(s)) { }
    // A null pointer becomes the null value.
    Value(ObjectPtr o);
    Value(FunctionPtr f);
    // The casts keep these calls dependent on T, so that clang resolves them
    // where they are used, when Function is complete, not here.
    // An object of a class below Object that is not a Function class holds
    // no Function: telling the two apart needs no look at its dynamic type.
    template<typename T>
        requires(std::is_base_of_v<Object, T> && !std::is_same_v<Object, T> && !std::is_base_of_v<Function, T>)
    Value(std::shared_ptr<T> o) : Value(std::static_pointer_cast<Object>(std::move(o)), NotAFunction {}) { }
    template<typename T>
        requires(std::is_base_of_v<Function, T> && !std::is_same_v<Function, T>)
    Value(std::shared_ptr<T> f) : Value(std::static_pointer_cast<Function>(std::move(f))) { }
    // Avoid accidental conversions to bool.
    Value(const void*) = delete;

    Value(const Value& other) { construct(other); }
    Value(Value&& other) noexcept { construct(std::move(other)); }
    Value& operator=(const Value& other)
    {
        if (this == &other)
            return *this;
        // Only a String's copy can throw; it is made before this value
        // changes.
        if (holdsNothingToRelease() && !other.isString()) {
            construct(other);
            return *this;
        }
        // Copied first: the other value may be owned through this one.
        Value copy(other);
        destroy();
        construct(std::move(copy));
        return *this;
    }
    Value& operator=(Value&& other) noexcept
    {
        if (this == &other)
            return *this;
        if (holdsNothingToRelease()) {
            construct(std::move(other));
            return *this;
        }
        Value taken(std::move(other));
        destroy();
        construct(std::move(taken));
        return *this;
    }
    ~Value() { destroy(); }

    static Value undefined() { return Value(); }

    Type type() const { return static_cast<Type>(m_data.index()); }
    bool isUndefined() const { return std::holds_alternative<std::monostate>(m_data); }
    bool isNull() const { return std::holds_alternative<NullTag>(m_data); }
    // undefined or null.
    bool isNullish() const { return isUndefined() || isNull(); }
    bool isBoolean() const { return std::holds_alternative<bool>(m_data); }
    bool isInt() const { return std::holds_alternative<int32_t>(m_data); }
    bool isUint() const { return std::holds_alternative<uint32_t>(m_data); }
    bool isNumber() const { return std::holds_alternative<double>(m_data); }
    // int, uint or Number.
    bool isNumeric() const { return isInt() || isUint() || isNumber(); }
    bool isString() const { return std::holds_alternative<std::string>(m_data); }
    bool isObject() const { return std::holds_alternative<ObjectPtr>(m_data); }
    bool isFunction() const { return std::holds_alternative<FunctionPtr>(m_data); }

    // The script conversions. Flags and settings are tested this way all
    // the time: it is done in place.
    bool toBoolean() const
    {
        // An absent or null setting, and an object or a Function, are the
        // usual cases: told by two comparisons rather than a jump through a
        // table, which a run of different kinds keeps mispredicting.
        const size_t index = m_data.index();
        if (index <= static_cast<size_t>(Type::Null))
            return false;
        if (index >= static_cast<size_t>(Type::Object))
            return index != std::variant_npos;
        switch (type()) {
        case Type::Undefined:
        case Type::Null:
            return false;
        case Type::Boolean:
            return *std::get_if<bool>(&m_data);
        case Type::Int:
            return *std::get_if<int32_t>(&m_data) != 0;
        case Type::Uint:
            return *std::get_if<uint32_t>(&m_data) != 0;
        case Type::Number: {
            // NaN is false: it equals nothing, itself included.
            double d = *std::get_if<double>(&m_data);
            return d == d && d != 0;
        }
        case Type::String:
            return !std::get_if<std::string>(&m_data)->empty();
        case Type::Object:
        case Type::Function:
            return true;
        }
        return false;
    }
    // A Number converts in place: setters fed every frame take this path.
    double toNumber() const
    {
        if (const double* d = std::get_if<double>(&m_data))
            return *d;
        return otherToNumber();
    }
    int32_t toInt() const;
    uint32_t toUint() const;
    std::string toString() const;

    // The object (or Function, which is an object too); null for any other value.
    ObjectPtr asObject() const
    {
        if (const ObjectPtr* o = std::get_if<ObjectPtr>(&m_data))
            return *o;
        return functionAsObject();
    }
    FunctionPtr asFunction() const
    {
        if (const FunctionPtr* f = std::get_if<FunctionPtr>(&m_data))
            return *f;
        return nullptr;
    }
    // The object's address without taking a reference (identity tests,
    // hashing); null for any other value.
    const Object* objectAddress() const
    {
        if (const ObjectPtr* o = std::get_if<ObjectPtr>(&m_data))
            return o->get();
        return functionAddress();
    }
    template<typename T>
    std::shared_ptr<T> as() const { return std::dynamic_pointer_cast<T>(asObject()); }

    // Raw access for values known to hold that type.
    bool boolean() const { return std::get<bool>(m_data); }
    int32_t intValue() const { return std::get<int32_t>(m_data); }
    uint32_t uintValue() const { return std::get<uint32_t>(m_data); }
    double number() const { return std::get<double>(m_data); }
    const std::string& string() const { return std::get<std::string>(m_data); }

    // Strict equality (===): numbers compare by value whatever their type,
    // objects by identity.
    bool strictEquals(const Value& other) const;
    // Loose equality (==) with the script language's coercions.
    bool looseEquals(const Value& other) const;

    bool operator==(const Value& other) const { return strictEquals(other); }

private:
    double otherToNumber() const;
    // The held Function as an object, else null, for objectAddress and
    // asObject: Function is not complete here.
    const Object* functionAddress() const;
    ObjectPtr functionAsObject() const;

    struct NotAFunction {};
    Value(ObjectPtr o, NotAFunction) : m_data()
    {
        if (o)
            m_data = std::move(o);
        else
            m_data = NullTag {};
    }

    using Data = std::variant<std::monostate, NullTag, bool, int32_t, uint32_t, double, std::string, ObjectPtr, FunctionPtr>;

    // Values are copied, moved and dropped all the time, mostly numbers,
    // absent settings, objects and Functions. Those kinds take a branch of
    // their own here rather than the jump through a table that the
    // variant's own operations make, which a mix of kinds keeps
    // mispredicting; the rest go through the variant.
    bool holdsNothingToRelease() const { return m_data.index() < static_cast<size_t>(Type::String); }
    // Makes m_data, which holds no live value yet, the other's value:
    // copied from a value that stays, moved from one that goes.
    template<typename V>
    void construct(V&& other)
    {
        auto&& data = std::forward<V>(other).m_data;
        using Held = decltype(data);
        switch (static_cast<Type>(data.index())) {
        case Type::Undefined:
            std::construct_at(&m_data);
            return;
        case Type::Number:
            std::construct_at(&m_data, std::in_place_index<5>, *std::get_if<double>(&data));
            return;
        case Type::Object:
            std::construct_at(&m_data, std::in_place_index<7>, std::get<7>(std::forward<Held>(data)));
            return;
        case Type::Function:
            std::construct_at(&m_data, std::in_place_index<8>, std::get<8>(std::forward<Held>(data)));
            return;
        default:
            std::construct_at(&m_data, std::forward<Held>(data));
            return;
        }
    }
    // Ends the live value; m_data holds none afterwards. A kind with
    // nothing to release needs nothing done.
    void destroy()
    {
        switch (static_cast<Type>(m_data.index())) {
        case Type::Object:
            std::destroy_at(std::get_if<ObjectPtr>(&m_data));
            return;
        case Type::Function:
            std::destroy_at(std::get_if<FunctionPtr>(&m_data));
            return;
        default:
            if (!holdsNothingToRelease())
                std::destroy_at(&m_data);
            return;
        }
    }

    union {
        Data m_data;
    };
};

// Conversions shared by Value and by code that holds plain C++ numbers.
double stringToNumber(std::string_view text);
int32_t numberToInt(double d);
uint32_t numberToUint(double d);
// The shortest text that reads back as the same Number, as the runtime prints it.
std::string numberToString(double d);

// The name of a value's type, as error messages print it.
const char* typeName(Value::Type);

}
