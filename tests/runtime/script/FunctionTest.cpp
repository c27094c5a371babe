/*
 * Checks script functions built by closure and method. call and apply pass the receiver and
 * arguments, and arguments given to apply stay intact while the callee changes the Array. Method
 * closures compare equal by object and member, and weakened closures drop their object. Arguments
 * are converted to the C++ parameter types or rejected with TypeError.
 */
#include "runtime/script/Array.h"
#include "runtime/script/Function.h"

#include <gtest/gtest.h>

using namespace runtime;

namespace {
struct SummingObject : Object {
    int total = 0;
    void add(int32_t n) { total += n; }
    // Takes the raw argument span, so any count is accepted; the sum comes back as a Number Value.
    Value sum(std::span<const Value> args)
    {
        double s = 0;
        for (auto& v : args)
            s += v.toNumber();
        return s;
    }
};

// Records the receiver and the arguments it is called with.
FunctionPtr recorder(Value& receiver, std::vector<Value>& arguments)
{
    // Captures the caller's variables by reference, so they must outlive every call; the result is
    // the argument count.
    return closure([&receiver, &arguments](const Value& self, std::span<const Value> args) -> Value {
        receiver = self;
        arguments.assign(args.begin(), args.end());
        return Value(static_cast<int32_t>(args.size()));
    });
}
}

TEST(Function, CallPassesReceiverAndArguments)
{
    Value receiver;
    std::vector<Value> arguments;
    auto f = recorder(receiver, arguments);
    auto self = std::make_shared<Object>();
    EXPECT_EQ(f->call(self, { 1, "two", 3.5 }).toInt(), 3);
    EXPECT_EQ(receiver, Value(self));
    EXPECT_EQ(arguments, (std::vector<Value> { 1, "two", 3.5 }));
}

TEST(Function, ApplySpreadsTheArrayAndANullArrayMeansNoArguments)
{
    Value receiver = 1;
    // The non-default starting values show that apply overwrote both.
    std::vector<Value> arguments { 9 };
    auto f = recorder(receiver, arguments);
    EXPECT_EQ(f->apply(Value::null, Array::of({ "a", 2 })).toInt(), 2);
    EXPECT_TRUE(receiver.isNull());
    EXPECT_EQ(arguments, (std::vector<Value> { "a", 2 }));
    EXPECT_EQ(f->apply(Value::null, nullptr).toInt(), 0);
    EXPECT_TRUE(arguments.empty());
}

TEST(Function, ApplyArgumentsSurviveTheCalleeChangingTheArray)
{
    auto params = Array::of({ "a long text that does not fit a short string buffer", 2 });
    std::vector<std::string> seen;
    auto f = closure([&](const Value&, std::span<const Value> args) -> Value {
        // Grow the Array far enough to move its storage, then read the arguments.
        for (int i = 0; i < 100; ++i)
            params->push(i);
        params->set(0, "changed");
        params->splice(0, 1);
        for (auto& v : args)
            seen.push_back(v.toString());
        return Value();
    });
    // The callee pushes 100 elements, replaces element 0 and splices it out, leaving params with
    // 101 elements starting at 2. Even so, args still reads the two original values.
    f->apply(Value::null, params);
    EXPECT_EQ(seen, (std::vector<std::string> { "a long text that does not fit a short string buffer", "2" }));
    EXPECT_EQ(params->length(), 101u);
    EXPECT_EQ(params->get(0).toInt(), 2);
}

TEST(Function, MethodClosuresOfOneObjectAndMethodAreTheSameListener)
{
    auto counter = std::make_shared<SummingObject>();
    auto other = std::make_shared<SummingObject>();
    auto add = method<&SummingObject::add>(counter);
    // sameAs holds for the same object and member, but not for another object or another member,
    // and two closures of one lambda are different.
    EXPECT_TRUE(add->sameAs(*method<&SummingObject::add>(counter)));
    EXPECT_FALSE(add->sameAs(*method<&SummingObject::add>(other)));
    EXPECT_FALSE(add->sameAs(*method<&SummingObject::sum>(counter)));
    auto noop = [] { };
    EXPECT_FALSE(closure(noop)->sameAs(*closure(noop)));

    // 5, then "7.9" converted to 7, then a missing argument read as 0, for a total of 12.
    add->call(Value(), { 5 });
    add->call(Value(), { "7.9" }); // converted to int: 7
    add->call(Value());           // a missing argument reads as undefined: 0
    EXPECT_EQ(counter->total, 12);
    EXPECT_EQ(method<&SummingObject::sum>(counter)->apply(Value(), Array::of({ 1, 2.5 })).toNumber(), 3.5);
}

TEST(Function, WeakenedMethodDoesNotKeepItsObject)
{
    auto counter = std::make_shared<SummingObject>();
    // The weakened closure refers to the object without keeping it alive; while the object lives,
    // calls still reach it.
    auto weak = method<&SummingObject::add>(counter)->weakened();
    weak->call(Value(), { 2 });
    EXPECT_EQ(counter->total, 2);
    EXPECT_TRUE(weak->alive());
    counter.reset();
    EXPECT_FALSE(weak->alive());
    // Once the object is gone, a call does nothing and returns undefined.
    EXPECT_TRUE(weak->call(Value(), { 2 }).isUndefined());
}

TEST(Function, AWrongArgumentTypeIsATypeError)
{
    int calls = 0;
    // Because the parameter type is SummingObject&, the closure checks its argument: a plain
    // Object throws TypeError without running the body.
    auto f = closure([&](SummingObject&) { ++calls; });
    EXPECT_THROW(f->call(Value(), { std::make_shared<Object>() }), TypeError);
    f->call(Value(), { std::make_shared<SummingObject>() });
    EXPECT_EQ(calls, 1);
}
