/*
 * Checks Dictionary keys: objects and closures by identity, and primitives by strict equality,
 * with int, uint and Number merged, −0 equal to 0 and NaN equal to itself. Key order follows
 * insertion through removals, keys are held strongly, and property names reach String keys. A
 * randomized run compares the Dictionary with a plain list of live pairs.
 */
#include "runtime/script/Array.h"
#include "runtime/script/Dictionary.h"
#include "runtime/script/Function.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace runtime;

TEST(Dictionary, ObjectKeysByIdentity)
{
    Dictionary dict;
    auto a = std::make_shared<Object>();
    auto b = std::make_shared<Object>();
    // Closures are keyed by identity too, so a second closure of an identical empty lambda is not
    // found.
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
    // Three objects plus the String key make four entries.
    EXPECT_EQ(dict.size(), 4u);
    EXPECT_EQ(dict.get(a).toString(), "a");
}

TEST(Dictionary, PrimitiveKeysByStrictEquality)
{
    Dictionary dict;
    dict.set(1, "int");
    dict.set(1u, "uint");
    dict.set(1.0, "Number");
    // 1, 1u and 1.0 are one key, and each set overwrote the value, leaving "Number".
    EXPECT_EQ(dict.size(), 1u);
    EXPECT_EQ(dict.get(1).toString(), "Number");
    dict.set("1", "String");
    dict.set(true, "Boolean");
    dict.set(Value::null, "null");
    dict.set(Value(), "undefined");
    // "1", true, null and undefined are each distinct from the number 1 and from one another.
    EXPECT_EQ(dict.size(), 5u);
    EXPECT_EQ(dict.get(1u).toString(), "Number");
    EXPECT_EQ(dict.get("1").toString(), "String");
    EXPECT_EQ(dict.get(true).toString(), "Boolean");
    EXPECT_EQ(dict.get(Value::null).toString(), "null");
    EXPECT_EQ(dict.get(Value()).toString(), "undefined");
    dict.set(-0.0, "zero");
    // −0.0 and 0 are the same key; this set adds the sixth entry.
    EXPECT_EQ(dict.get(0).toString(), "zero");
    // A NaN key is found again instead of piling up entries.
    double nan = std::numeric_limits<double>::quiet_NaN();
    dict.set(nan, "first");
    dict.set(nan, "second");
    // Both NaN sets land on one entry, the seventh.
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
        // 90 of the 100 keys are removed, leaving those at multiples of 10.
        if (i % 10 != 0) {
            EXPECT_TRUE(dict.remove(objects[i]));
        }
    }
    EXPECT_FALSE(dict.remove(objects[1]));
    // A removed key set again goes to the end, while a key still present keeps its place when it
    // is overwritten.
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

TEST(Dictionary, KeysComeAndGoInAnyOrderAsAMapOfThemWould)
{
    // Keys of several kinds set, overwritten, removed and set again in a
    // scrambled order, through the index's growth, its removed slots and
    // the compaction of the entries; a plain list of the live pairs is the
    // reference.
    std::vector<Value> keys;
    // 60 objects, 60 ints and 60 Strings give 180 keys.
    for (int i = 0; i < 60; ++i) {
        keys.push_back(Value(std::make_shared<Object>()));
        keys.push_back(Value(i * 8));
        keys.push_back(Value("key" + std::to_string(i)));
    }
    Dictionary dict;
    std::vector<std::pair<Value, int>> model;
    auto inModel = [&](const Value& key) {
        return std::find_if(model.begin(), model.end(), [&](auto& entry) { return entry.first.strictEquals(key); });
    };
    uint32_t seed = 12345;
    for (int step = 0; step < 4000; ++step) {
        // A fixed-seed linear congruential step makes the 4000-step sequence repeatable. Bits
        // above 8 pick the key, and (seed >> 4) % 3 == 0 turns about a third of the steps into
        // removals.
        seed = seed * 1664525u + 1013904223u;
        const Value& key = keys[(seed >> 8) % keys.size()];
        const bool removing = (seed >> 4) % 3 == 0;
        auto found = inModel(key);
        if (removing) {
            // Removal reports whether the key was present, as the model says.
            EXPECT_EQ(dict.remove(key), found != model.end());
            if (found != model.end())
                model.erase(found);
        } else {
            dict.set(key, step);
            // An overwrite keeps the entry's place in the model, and a new key goes to the end,
            // which is the order keys() is expected to report.
            if (found != model.end())
                found->second = step;
            else
                model.emplace_back(key, step);
        }
        // Every 97 steps and after the last, the run compares the size, every value, the key
        // order, and has for all 180 keys.
        if (step % 97 == 0 || step == 3999) {
            ASSERT_EQ(dict.size(), model.size()) << "after step " << step;
            std::vector<Value> order;
            for (auto& [k, v] : model) {
                order.push_back(k);
                EXPECT_EQ(dict.get(k).toInt(), v);
            }
            EXPECT_EQ(dict.keys(), order);
            for (const Value& k : keys)
                EXPECT_EQ(dict.has(k), inModel(k) != model.end());
        }
    }
    // After clear the Dictionary is empty and accepts keys again.
    dict.clear();
    EXPECT_EQ(dict.size(), 0u);
    EXPECT_FALSE(dict.has(keys[0]));
    dict.set(keys[0], 1);
    EXPECT_EQ(dict.get(keys[0]).toInt(), 1);
}

TEST(Dictionary, RemovingAKeyReleasesIt)
{
    Dictionary dict;
    auto key = std::make_shared<Object>();
    std::weak_ptr<Object> watch = key;
    dict.set(key, Array::of({ 1 }));
    key.reset();
    EXPECT_FALSE(watch.expired()); // keys are strong
    // The local pointer is gone, so the key is fetched back through keys(); removing it drops the
    // last reference.
    dict.remove(dict.keys().front());
    EXPECT_TRUE(watch.expired());
}

TEST(Dictionary, NamesReachStringKeys)
{
    Dictionary dict;
    // A name set through setProperty becomes the String key "x".
    dict.setProperty("x", 5);
    EXPECT_EQ(dict.get("x").toInt(), 5);
    EXPECT_TRUE(dict.hasProperty("x"));
    EXPECT_TRUE(dict.deleteProperty("x"));
    EXPECT_EQ(dict.size(), 0u);
}
