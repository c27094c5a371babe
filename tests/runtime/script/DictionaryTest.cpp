#include "runtime/script/Array.h"
#include "runtime/script/Dictionary.h"
#include "runtime/script/Function.h"

#include <gtest/gtest.h>

#include <limits>

using namespace runtime;

TEST(Dictionary, ObjectKeysByIdentity)
{
    Dictionary dict;
    auto a = std::make_shared<Object>();
    auto b = std::make_shared<Object>();
    auto f = closure([] { });
    dict.set(a, "a");
    dict.set(b, "b");
    dict.set(f, "f");
    EXPECT_EQ(dict.get(a).toString(), "a");
    EXPECT_EQ(dict.get(b).toString(), "b");
    EXPECT_EQ(dict.get(f).toString(), "f");
    EXPECT_TRUE(dict.get(std::make_shared<Object>()).isUndefined());
    EXPECT_FALSE(dict.has(closure([] { })));
    // An object whose text equals a String key is still another key.
    dict.set(Value("[object Object]"), "text");
    EXPECT_EQ(dict.size(), 4u);
    EXPECT_EQ(dict.get(a).toString(), "a");
}

TEST(Dictionary, PrimitiveKeysByStrictEquality)
{
    Dictionary dict;
    dict.set(1, "int");
    dict.set(1u, "uint");
    dict.set(1.0, "Number");
    EXPECT_EQ(dict.size(), 1u);
    EXPECT_EQ(dict.get(1).toString(), "Number");
    dict.set("1", "String");
    dict.set(true, "Boolean");
    dict.set(Value::null, "null");
    dict.set(Value(), "undefined");
    EXPECT_EQ(dict.size(), 5u);
    EXPECT_EQ(dict.get(1u).toString(), "Number");
    EXPECT_EQ(dict.get("1").toString(), "String");
    EXPECT_EQ(dict.get(true).toString(), "Boolean");
    EXPECT_EQ(dict.get(Value::null).toString(), "null");
    EXPECT_EQ(dict.get(Value()).toString(), "undefined");
    dict.set(-0.0, "zero");
    EXPECT_EQ(dict.get(0).toString(), "zero");
    // A NaN key is found again instead of piling up entries.
    double nan = std::numeric_limits<double>::quiet_NaN();
    dict.set(nan, "first");
    dict.set(nan, "second");
    EXPECT_EQ(dict.size(), 7u);
    EXPECT_EQ(dict.get(nan).toString(), "second");
}

TEST(Dictionary, EnumerationKeepsInsertionOrderThroughRemovals)
{
    Dictionary dict;
    std::vector<ObjectPtr> objects;
    for (int i = 0; i < 100; ++i) {
        objects.push_back(std::make_shared<Object>());
        dict.set(objects.back(), i);
    }
    // Remove most entries (enough to compact the storage), then re-add one.
    for (int i = 0; i < 100; ++i) {
        if (i % 10 != 0) {
            EXPECT_TRUE(dict.remove(objects[i]));
        }
    }
    EXPECT_FALSE(dict.remove(objects[1]));
    dict.set(objects[5], "back");
    dict.set(objects[0], "kept in place");

    std::vector<Value> expected;
    for (int i = 0; i < 100; i += 10)
        expected.push_back(objects[i]);
    expected.push_back(objects[5]);
    EXPECT_EQ(dict.keys(), expected);
    EXPECT_EQ(dict.size(), 11u);
    EXPECT_EQ(dict.get(objects[0]).toString(), "kept in place");
    EXPECT_EQ(dict.get(objects[90]).toInt(), 90);
    EXPECT_TRUE(dict.get(objects[91]).isUndefined());
}

TEST(Dictionary, RemovingAKeyReleasesIt)
{
    Dictionary dict;
    auto key = std::make_shared<Object>();
    std::weak_ptr<Object> watch = key;
    dict.set(key, Array::of({ 1 }));
    key.reset();
    EXPECT_FALSE(watch.expired()); // keys are strong
    dict.remove(dict.keys().front());
    EXPECT_TRUE(watch.expired());
}

TEST(Dictionary, NamesReachStringKeys)
{
    Dictionary dict;
    dict.setProperty("x", 5);
    EXPECT_EQ(dict.get("x").toInt(), 5);
    EXPECT_TRUE(dict.hasProperty("x"));
    EXPECT_TRUE(dict.deleteProperty("x"));
    EXPECT_EQ(dict.size(), 0u);
}
