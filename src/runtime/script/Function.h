#pragma once

#include "runtime/script/Errors.h"
#include "runtime/script/Object.h"

#include <functional>
#include <memory>
#include <span>
#include <type_traits>

namespace runtime {

class Array;

// A script Function value. Called with a receiver (`this`) and an argument
// list; calling never allocates by itself.
class Function : public Object {
public:
    std::string className() const override { return "Function"; }

    virtual Value call(const Value& thisArg, std::span<const Value> args) = 0;
    Value call(const Value& thisArg = Value()) { return call(thisArg, std::span<const Value>()); }
    Value call(const Value& thisArg, std::initializer_list<Value> args)
    {
        return call(thisArg, std::span<const Value>(args.begin(), args.size()));
    }
    // Function.apply: the elements of the Array are the arguments; a null
    // Array means none.
    Value apply(const Value& thisArg, const std::shared_ptr<Array>& args);

    // The object a bound method belongs to; null for closures and class
    // functions.
    virtual ObjectPtr receiver() const { return nullptr; }
    // Whether two Function values are the same listener: a bound method of
    // the same receiver and method is, a new closure object is not.
    virtual bool sameAs(const Function& other) const { return this == &other; }
    // A copy that holds its receiver weakly, for weak listener
    // registrations; functions without a receiver return themselves.
    virtual FunctionPtr weakened() { return std::static_pointer_cast<Function>(shared_from_this()); }
    // False once a weakly held receiver is gone.
    virtual bool alive() const { return true; }
};

// A Function made from a C++ callable taking (this, arguments).
class NativeFunction final : public Function {
public:
    using Body = std::function<Value(const Value& thisArg, std::span<const Value> args)>;
    explicit NativeFunction(Body body) : m_body(std::move(body)) { }
    Value call(const Value& thisArg, std::span<const Value> args) override { return m_body(thisArg, args); }
    using Function::call;

private:
    Body m_body;
};

namespace detail {

// What a missing argument reads as; a reference to it copies nothing.
extern const Value undefinedArgument;

// Calls a C++ callable with the script arguments: no parameters, the
// argument span, or one parameter that is an object type (an Event, say),
// a Value, or a plain number, Boolean or text.
template<typename Arg>
decltype(auto) convertArgument(std::span<const Value> args)
{
    using A = std::remove_cvref_t<Arg>;
    const Value& v = args.empty() ? undefinedArgument : args[0];
    if constexpr (std::is_same_v<A, Value>)
        return v;
    else if constexpr (std::is_same_v<A, bool>)
        return v.toBoolean();
    else if constexpr (std::is_same_v<A, int32_t>)
        return v.toInt();
    else if constexpr (std::is_same_v<A, uint32_t>)
        return v.toUint();
    else if constexpr (std::is_same_v<A, double>)
        return v.toNumber();
    else if constexpr (std::is_same_v<A, std::string>)
        return v.toString();
    else if constexpr (std::is_base_of_v<Object, A>) {
        auto object = v.as<A>();
        if (!object)
            throwTypeCoercion(v.toString(), classNameOf(typeid(A)));
        return object;
    } else {
        static_assert(sizeof(A) == 0, "unsupported listener parameter type");
    }
}

template<typename R>
Value wrapResult(R&& r)
{
    if constexpr (std::is_same_v<std::remove_cvref_t<R>, Value>)
        return std::forward<R>(r);
    else
        return Value(std::forward<R>(r));
}

template<typename F, typename R, typename C, typename P>
Value callLambda(F& f, R (C::*)(P) const, std::span<const Value> args)
{
    decltype(auto) arg = convertArgument<P>(args);
    if constexpr (std::is_reference_v<P> && std::is_base_of_v<Object, std::remove_cvref_t<P>>) {
        if constexpr (std::is_void_v<R>) {
            f(*arg);
            return Value();
        } else {
            return wrapResult(f(*arg));
        }
    } else {
        if constexpr (std::is_void_v<R>) {
            f(arg);
            return Value();
        } else {
            return wrapResult(f(arg));
        }
    }
}
template<typename F>
Value callWithOneArgument(F& f, std::span<const Value> args)
{
    return callLambda(f, &F::operator(), args);
}

template<typename T, typename R, typename... P>
Value invokeMethod(T& object, R (T::*method)(P...), std::span<const Value> args)
{
    if constexpr (sizeof...(P) == 0) {
        if constexpr (std::is_void_v<R>) {
            (object.*method)();
            return Value();
        } else {
            return wrapResult((object.*method)());
        }
    } else if constexpr (sizeof...(P) == 1 && (std::is_same_v<std::remove_cvref_t<P>, std::span<const Value>> && ...)) {
        if constexpr (std::is_void_v<R>) {
            (object.*method)(args);
            return Value();
        } else {
            return wrapResult((object.*method)(args));
        }
    } else {
        static_assert(sizeof...(P) == 1, "a bound method takes no parameter, one, or the argument span");
        decltype(auto) arg = convertArgument<P...>(args);
        auto pass = [&]() -> decltype(auto) {
            if constexpr ((std::is_reference_v<P> && ...) && (std::is_base_of_v<Object, std::remove_cvref_t<P>> && ...))
                return *arg;
            else
                return arg;
        };
        if constexpr (std::is_void_v<R>) {
            (object.*method)(pass());
            return Value();
        } else {
            return wrapResult((object.*method)(pass()));
        }
    }
}

}

// A method bound to its object (a method closure). Two bound methods of
// the same object and method are the same listener. Holds its object
// strongly, or weakly once weakened for a weak registration.
template<typename T, auto Method>
class BoundMethod final : public Function {
public:
    explicit BoundMethod(std::shared_ptr<T> object) : m_strong(object), m_weak(object) { }

    Value call(const Value&, std::span<const Value> args) override
    {
        // Keep the object alive while its method runs.
        std::shared_ptr<T> object = m_weak.lock();
        if (!object)
            return Value();
        return detail::invokeMethod(*object, Method, args);
    }
    using Function::call;

    ObjectPtr receiver() const override { return m_weak.lock(); }
    bool sameAs(const Function& other) const override
    {
        if (auto* bound = dynamic_cast<const BoundMethod*>(&other))
            return !m_weak.owner_before(bound->m_weak) && !bound->m_weak.owner_before(m_weak);
        return false;
    }
    FunctionPtr weakened() override
    {
        auto copy = std::make_shared<BoundMethod>(m_weak.lock());
        copy->m_strong.reset();
        return copy;
    }
    bool alive() const override { return !m_weak.expired(); }

private:
    std::shared_ptr<T> m_strong;
    std::weak_ptr<T> m_weak;
};

// method<&Class::name>(object): the method closure of object.name.
template<auto Method, typename T>
FunctionPtr method(const std::shared_ptr<T>& object)
{
    return std::make_shared<BoundMethod<T, Method>>(object);
}

// method<&Class::name>(this) from inside a member function.
template<auto Method, typename T>
FunctionPtr method(T* object)
{
    return method<Method>(std::static_pointer_cast<T>(object->shared_from_this()));
}

// A closure: a new Function object each time, so never the same listener as
// another closure.
template<typename F>
FunctionPtr closure(F&& f)
{
    using Fn = std::remove_cvref_t<F>;
    if constexpr (std::is_invocable_v<Fn&, const Value&, std::span<const Value>>) {
        return std::make_shared<NativeFunction>(std::forward<F>(f));
    } else if constexpr (std::is_invocable_v<Fn&>) {
        return std::make_shared<NativeFunction>([f = std::forward<F>(f)](const Value&, std::span<const Value>) mutable -> Value {
            if constexpr (std::is_void_v<std::invoke_result_t<Fn&>>) {
                f();
                return Value();
            } else {
                return detail::wrapResult(f());
            }
        });
    } else {
        return std::make_shared<NativeFunction>([f = std::forward<F>(f)](const Value&, std::span<const Value> args) mutable -> Value {
            return detail::callWithOneArgument(f, args);
        });
    }
}


}
