/*
 * Checks the script Array's splice, indexOf and concat, and its access to elements and length
 * through property names. Contents are compared through toString, which joins the elements with
 * commas.
 */
#include "runtime/script/Array.h"

#include <gtest/gtest.h>

#include <limits>

using namespace runtime;

namespace {
std::string text(const ArrayPtr& array)
{
    return array->toString();
}
}

TEST(Array, SpliceRemovesAndInserts)
{
    struct Case {
        int32_t start;
        uint32_t deleteCount;
        std::vector<Value> insert;
        const char* removed;
        const char* after;
    };
    // A negative start counts from the end, and any start is clamped into 0 to length: −2 on five
    // elements is index 3, −10 becomes 0, and 9 becomes 5, which removes nothing. deleteCount is
    // cut at the end, so UINT32_MAX takes everything and a count of 5 from index 4 takes only "4".
    const Case cases[] = {
        { 1, 2, {}, "1,2", "0,3,4" },
        { 0, UINT32_MAX, {}, "0,1,2,3,4", "" },
        { -2, 1, {}, "3", "0,1,2,4" },
        { -10, 1, {}, "0", "1,2,3,4" },
        { 9, 3, {}, "", "0,1,2,3,4" },
        { 2, 0, { "a", "b" }, "", "0,1,a,b,2,3,4" },
        { 4, 5, { "z" }, "4", "0,1,2,3,z" },
    };
    for (const Case& c : cases) {
        auto array = Array::of({ 0, 1, 2, 3, 4 });
        auto removed = array->splice(c.start, c.deleteCount, std::span<const Value>(c.insert));
        EXPECT_EQ(text(removed), c.removed) << c.start << "," << c.deleteCount;
        EXPECT_EQ(text(array), c.after) << c.start << "," << c.deleteCount;
    }
    // splice(0) without a count empties the Array, as game over clears its queues.
    auto queue = Array::of({ 1, 2, 3 });
    EXPECT_EQ(queue->splice(0)->length(), 3u);
    EXPECT_EQ(queue->length(), 0u);
}

TEST(Array, SpliceMayInsertTheArraysOwnElements)
{
    auto array = Array::of({ "a", "b", "c" });
    auto& elements = array->elements();
    // The inserted span points into the Array's own storage, yet the expected result uses "b" and
    // "c" as they were before "a" was removed.
    array->splice(0, 1, std::span<const Value>(elements.data() + 1, 2));
    EXPECT_EQ(text(array), "b,c,b,c");
}

TEST(Array, IndexOfUsesStrictEquality)
{
    auto object = std::make_shared<Object>();
    auto array = Array::of({ 1, "1", 2.0, object, std::numeric_limits<double>::quiet_NaN(), 1u });
    // Strict equality compares numbers by value across int, uint and Number, and objects by
    // identity. NaN matches nothing, not even itself, and neither the String "1" nor true matches
    // the number 1.
    EXPECT_EQ(array->indexOf(Value("1")), 1);
    EXPECT_EQ(array->indexOf(Value(2u)), 2);          // uint 2 === Number 2
    EXPECT_EQ(array->indexOf(Value(object)), 3);
    EXPECT_EQ(array->indexOf(Value(std::make_shared<Object>())), -1);
    EXPECT_EQ(array->indexOf(Value(std::numeric_limits<double>::quiet_NaN())), -1);
    // Starting from index 1 skips the int 1 at index 0 and finds the uint 1 at index 5; a start of
    // −1 begins at 6 − 1 = 5.
    EXPECT_EQ(array->indexOf(Value(1.0), 1), 5);       // from index 1 on
    EXPECT_EQ(array->indexOf(Value(1), -1), 5);        // negative counts from the end
    EXPECT_EQ(array->indexOf(Value(true)), -1);
}

TEST(Array, ConcatFlattensOneLevelAndLeavesTheOriginal)
{
    auto array = Array::of({ 1, 2 });
    // The Array argument is spread one level into 3 and the inner [4, 5], giving five elements;
    // toString still prints the inner Array's elements.
    auto joined = array->concat({ Array::of({ 3, Array::of({ 4, 5 }) }), 6 });
    EXPECT_EQ(joined->length(), 5u);
    EXPECT_TRUE(joined->get(3).as<Array>() != nullptr); // the inner Array stays one element
    EXPECT_EQ(text(joined), "1,2,3,4,5,6");
    EXPECT_EQ(text(array), "1,2");
    // Even with no arguments, concat returns a new Array.
    EXPECT_NE(array->concat(), array);
}

TEST(Array, ElementsAndLengthByName)
{
    auto array = std::make_shared<Array>();
    EXPECT_EQ(array->push(Value("a")), 1u);
    // Setting index 3 on a one-element Array raises length to 4, a uint, and leaves holes at 1 and
    // 2 that read as undefined.
    array->setProperty("3", "d");
    EXPECT_EQ(array->getProperty("length").toInt(), 4);
    EXPECT_EQ(array->getProperty("length").type(), Value::Type::Uint);
    EXPECT_TRUE(array->getProperty("1").isUndefined());
    EXPECT_EQ(array->getProperty("3").toString(), "d");
    EXPECT_FALSE(array->hasProperty("4"));
    // "03" is no index but an ordinary dynamic property.
    array->setProperty("03", "x");
    EXPECT_EQ(array->length(), 4u);
    EXPECT_EQ(array->getProperty("03").toString(), "x");
    // Writing length 1 truncates the Array to its first element; pop on the then empty Array
    // returns undefined.
    array->setProperty("length", 1);
    EXPECT_EQ(text(array), "a");
    EXPECT_EQ(array->pop().toString(), "a");
    EXPECT_TRUE(array->pop().isUndefined());
}
