/*
 * Checks the script value type's conversions: text to number, number to 32-bit int and uint,
 * truthiness, loose and strict equality, and printing of numbers, objects and arrays. Int, Uint
 * and Number stay separate kinds but compare by numeric value. It also checks that copies, moves
 * and assignments keep every kind and leave reference counts as they were.
 */
#include "runtime/script/Array.h"
#include "runtime/script/Function.h"
#include "runtime/script/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace runtime;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// NaN compares unequal even to itself, so an expected NaN is checked with isnan instead.
void expectSameNumber(double expected, double actual, const std::string& context)
{
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << context << " gave " << actual;
    else
        EXPECT_EQ(expected, actual) << context;
}
}

TEST(Value, TextToNumberFollowsTheScriptRules)
{
    struct Case {
        const char* text;
        double expected;
    };
    // Surrounding whitespace is dropped and empty text reads as 0, but any leftover character, a
    // bare "0x", "." or "e" gives NaN; hex takes a sign, and only the exact word Infinity is
    // accepted.
    const Case cases[] = {
        { "12abc", kNaN },
        { "", 0 },
        { " 42 ", 42 },
        { "\t\n7\r\n", 7 },
        { "0x1A", 26 },
        { "-0x1a", -26 },
        { "0x", kNaN },
        { "+3", 3 },
        { "-2.5", -2.5 },
        { ".5", 0.5 },
        { "5.", 5 },
        { ".", kNaN },
        { "1e3", 1000 },
        { "1E-2", 0.01 },
        { "1e", kNaN },
        { "1 2", kNaN },
        { "abc", kNaN },
        { "Infinity", kInf },
        { "-Infinity", -kInf },
        { "inf", kNaN },
        { "1e400", kInf },
        { "-1e400", -kInf },
        { "1e-400", 0 },
        // Too small for a double without any exponent: 0, not Infinity.
        { "0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
            0 },
        { "0.001e400", kInf },
        { "1000e-400", 0 },
    };
    for (const Case& c : cases)
        expectSameNumber(c.expected, Value(c.text).toNumber(), std::string("\"") + c.text + "\"");
}

TEST(Value, OtherTypesToNumber)
{
    EXPECT_TRUE(std::isnan(Value().toNumber()));
    EXPECT_EQ(Value(Value::null).toNumber(), 0);
    EXPECT_EQ(Value(true).toNumber(), 1);
    // The results match reading each object's text: the array [5] prints "5", an empty array
    // prints "" (0), and a plain object prints "[object Object]" (NaN).
    EXPECT_EQ(Value(Array::of({ 5 })).toNumber(), 5);
    EXPECT_EQ(Value(std::make_shared<Array>()).toNumber(), 0);
    EXPECT_TRUE(std::isnan(Value(std::make_shared<Object>()).toNumber()));
}

TEST(Value, IntTruncatesTowardZeroAndWrapsTo32Bits)
{
    struct Case {
        double number;
        int32_t asInt;
        uint32_t asUint;
    };
    // Numbers are truncated toward zero, then wrapped modulo 2^32. Examples: -3.9 gives -3, which
    // as uint is 4294967296 - 3 = 4294967293; 4294967301.5 gives 4294967301 - 4294967296 = 5;
    // 2147483648 wraps to -2147483648 as int. NaN and both infinities give 0.
    const Case cases[] = {
        { 3.9, 3, 3 },
        { -3.9, -3, 4294967293u },
        { -0.5, 0, 0 },
        { kNaN, 0, 0 },
        { kInf, 0, 0 },
        { -kInf, 0, 0 },
        { 2147483647, 2147483647, 2147483647u },
        { 2147483648.0, -2147483648, 2147483648u },
        { 4294967296.0, 0, 0 },
        { 4294967301.5, 5, 5 },
        { -1, -1, 4294967295u },
        { -4294967297.0, -1, 4294967295u },
        { 1e20, 1661992960, 1661992960u },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Value(c.number).toInt(), c.asInt) << c.number;
        EXPECT_EQ(Value(c.number).toUint(), c.asUint) << c.number;
    }
    EXPECT_EQ(Value("42.9").toInt(), 42);
    // Text goes through the number rules first, so "12abc" becomes NaN and then 0.
    EXPECT_EQ(Value("12abc").toInt(), 0);
    // Int and uint wrap the same way, so all 32 bits set reads as -1 one way and 4294967295 the
    // other.
    EXPECT_EQ(Value(4294967295u).toInt(), -1);
    EXPECT_EQ(Value(-1).toUint(), 4294967295u);
}

TEST(Value, IntUintAndNumberStayDistinctButCompareByValue)
{
    EXPECT_EQ(Value(1).type(), Value::Type::Int);
    EXPECT_EQ(Value(1u).type(), Value::Type::Uint);
    EXPECT_EQ(Value(1.0).type(), Value::Type::Number);
    // strictEquals compares numbers across the three kinds by value.
    EXPECT_TRUE(Value(1).strictEquals(Value(1u)));
    EXPECT_TRUE(Value(1u).strictEquals(Value(1.0)));
    // -1 and 4294967295 share their 32 bits but differ as numbers.
    EXPECT_FALSE(Value(-1).strictEquals(Value(4294967295u)));
    EXPECT_FALSE(Value(1).strictEquals(Value("1")));
    // NaN is never strictly equal, not even to NaN.
    EXPECT_FALSE(Value(kNaN).strictEquals(Value(kNaN)));
    EXPECT_EQ(Value(4294967295u).toString(), "4294967295");
    EXPECT_EQ(Value(-7).toString(), "-7");
}

TEST(Value, Truthiness)
{
    // Among texts only the empty one is falsy; -0.0 and NaN are falsy numbers.
    const Value falsy[] = { Value(), Value(Value::null), Value(false), Value(0), Value(0u), Value(0.0), Value(-0.0), Value(kNaN), Value("") };
    for (const Value& v : falsy)
        EXPECT_FALSE(v.toBoolean()) << typeName(v.type()) << " " << v.toString();
    // Any non-empty text is truthy, even "0" and "false", and so is any object, an empty array and
    // a function.
    const Value truthy[] = { Value(true), Value(-1), Value(0.1), Value(kInf), Value("0"), Value("false"), Value(" "), Value(std::make_shared<Object>()), Value(std::make_shared<Array>()),
                            Value(closure([] { })) };
    for (const Value& v : truthy)
        EXPECT_TRUE(v.toBoolean()) << typeName(v.type()) << " " << v.toString();
}

TEST(Value, LooseEqualityWithFalse)
{
    struct Case {
        Value value;
        bool equalsFalse;
    };
    // false compares as the number 0. "", " " and "0" read as 0, and an empty array reads as its
    // empty text, so all are equal. undefined and null are not, and "false" reads as NaN.
    const Case cases[] = {
        { Value(0), true },
        { Value(0u), true },
        { Value(-0.0), true },
        { Value(""), true },
        { Value("0"), true },
        { Value(" "), true },
        { Value(false), true },
        { Value(std::make_shared<Array>()), true },
        { Value(), false },
        { Value(Value::null), false },
        { Value(kNaN), false },
        { Value("false"), false },
        { Value(1), false },
        { Value(std::make_shared<Object>()), false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.looseEquals(Value(false)), c.equalsFalse) << typeName(c.value.type()) << " " << c.value.toString();
        // Both orders are checked, so the comparison must be symmetric.
        EXPECT_EQ(Value(false).looseEquals(c.value), c.equalsFalse) << typeName(c.value.type()) << " " << c.value.toString();
    }
    EXPECT_TRUE(Value().looseEquals(Value(Value::null)));
    EXPECT_TRUE(Value("26").looseEquals(Value(26u)));
    // Text compared with a number follows the text rules above, hex included.
    EXPECT_TRUE(Value("0x1A").looseEquals(Value(26)));
}

TEST(Value, NumberPrintsShortestTextThatReadsBack)
{
    struct Case {
        double number;
        const char* text;
    };
    // Fixed notation holds up to 1e20 and down to 0.000001; 1e21 and 1e-7 switch to exponent form.
    // Negative zero prints as "0", and 0.1 + 0.2 needs all 17 digits to read back exactly.
    const Case cases[] = {
        { 25000, "25000" },
        { 392.35, "392.35" },
        { -0.318, "-0.318" },
        { kNaN, "NaN" },
        { kInf, "Infinity" },
        { -kInf, "-Infinity" },
        { 0, "0" },
        { -0.0, "0" },
        { 0.1 + 0.2, "0.30000000000000004" },
        { 1e20, "100000000000000000000" },
        { 1e21, "1e+21" },
        { 1.5e300, "1.5e+300" },
        { 0.000001, "0.000001" },
        { 1e-7, "1e-7" },
        { -2.5e-7, "-2.5e-7" },
        { 123.456e5, "12345600" },
        { 5e-324, "5e-324" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numberToString(c.number), c.text);
        // NaN cannot be compared after the round trip; "0" reads back as +0, which equals -0.
        if (!std::isnan(c.number)) {
            EXPECT_EQ(stringToNumber(c.text), c.number) << c.text;
        }
    }
}

TEST(Value, ObjectsPrintAsTheRuntimeDoes)
{
    EXPECT_EQ(Value(std::make_shared<Object>()).toString(), "[object Object]");
    // Elements join with commas, null and undefined elements print empty, and a nested array adds
    // its own joined text.
    EXPECT_EQ(Value(Array::of({ 1, "a", Value::null, Value(), 2.5, Array::of({ 3, 4 }) })).toString(), "1,a,,,2.5,3,4");
    EXPECT_EQ(Value(true).toString(), "true");
    EXPECT_EQ(Value().toString(), "undefined");
    EXPECT_EQ(Value(Value::null).toString(), "null");
}

TEST(Value, CopiesMovesAndAssignmentsKeepEveryKindAndItsReferences)
{
    auto object = std::make_shared<Object>();
    auto function = closure([] { });
    // Every kind, including a short text, a long text and both reference kinds, is copied, moved
    // and assigned to every other kind.
    const Value kinds[] = { Value(), Value(Value::null), Value(true), Value(-3), Value(7u), Value(2.5), Value("short"),
                            Value("a text too long to sit inside the string itself"), Value(object), Value(function) };
    // Counted while kinds holds its references, so a leak or an extra release in the loops shows
    // up as a changed count at the end.
    const long objectRefs = object.use_count();
    const long functionRefs = function.use_count();
    auto same = [](const Value& a, const Value& b) {
        // Undefined and null match by kind alone.
        return a.type() == b.type() && (a.strictEquals(b) || a.isUndefined() || a.isNull());
    };
    for (const Value& from : kinds) {
        Value copied(from);
        EXPECT_TRUE(same(copied, from)) << typeName(from.type());
        Value moved(std::move(copied));
        EXPECT_TRUE(same(moved, from)) << typeName(from.type());
        for (const Value& to : kinds) {
            Value assigned(from);
            assigned = to;
            EXPECT_TRUE(same(assigned, to)) << typeName(from.type()) << " = " << typeName(to.type());
            Value moveAssigned(from);
            moveAssigned = Value(to);
            EXPECT_TRUE(same(moveAssigned, to)) << typeName(from.type()) << " = " << typeName(to.type());
            const Value& itself = assigned;
            // Self-assignment must leave the value intact.
            assigned = itself;
            EXPECT_TRUE(same(assigned, to)) << typeName(to.type()) << " assigned to itself";
        }
    }
    EXPECT_EQ(object.use_count(), objectRefs);
    EXPECT_EQ(function.use_count(), functionRefs);

    // The value assigned may live inside what the target lets go of.
    Value holder(Array::of({ Value("the only copy of this text, inside the array") }));
    const Value& inside = std::static_pointer_cast<Array>(holder.asObject())->elements()[0];
    // inside lives in the array that holder lets go of, so assignment must copy it before
    // releasing the old content.
    holder = inside;
    EXPECT_EQ(holder.toString(), "the only copy of this text, inside the array");
}
