/*
 * Checks three things: dynamic properties keep their insertion order, reading or writing a
 * property through null, undefined or a number raises the null-reference TypeError, and coerce
 * passes an empty pointer through while throwing a TypeError for an object of another class.
 */
#include "runtime/script/Errors.h"
#include "runtime/script/Object.h"

#include <gtest/gtest.h>

using namespace runtime;

TEST(Object, DynamicPropertiesKeepInsertionOrder)
{
    auto o = std::make_shared<Object>();
    o->setProperty("b", 1);
    o->setProperty("a", 2);
    o->setProperty("c", 3);
    o->setProperty("b", 4); // overwriting keeps the place
    EXPECT_EQ(o->propertyNames(), (std::vector<std::string> { "b", "a", "c" }));
    EXPECT_EQ(o->getProperty("b").toInt(), 4);

    // deleteProperty reports whether the name was there, so a second delete of the same name
    // returns false.
    EXPECT_TRUE(o->deleteProperty("b"));
    EXPECT_FALSE(o->deleteProperty("b"));
    EXPECT_FALSE(o->hasProperty("b"));
    EXPECT_TRUE(o->getProperty("b").isUndefined());
    o->setProperty("b", 5); // a deleted name comes back at the end
    EXPECT_EQ(o->propertyNames(), (std::vector<std::string> { "a", "c", "b" }));
}

TEST(Object, PropertyOfNullIsTheNullReferenceError)
{
    try {
        getPropertyOf(Value::null, "x");
        FAIL() << "no error";
    } catch (const TypeError& error) {
        EXPECT_EQ(error.errorID(), 1009);
        EXPECT_EQ(error.toString(), "TypeError: Error #1009: Cannot access a property or method of a null object reference.");
    }
    // Writes through undefined or a number raise the same error type as a read through null.
    EXPECT_THROW(setPropertyOf(Value(), "x", 1), TypeError);
    EXPECT_THROW(setPropertyOf(Value(3), "x", 1), TypeError);
}

namespace {
struct Clip : Object {
    std::string className() const override { return "flash.display::MovieClip"; }
};
}

TEST(Object, CoerceKeepsNullAndRejectsOtherClasses)
{
    auto clip = std::make_shared<Clip>();
    ObjectPtr asObject = clip;
    EXPECT_EQ(coerce<Clip>(asObject), clip);
    // coerce takes a raw pointer as well as a shared one and returns the same owning pointer.
    EXPECT_EQ(coerce<Clip>(clip.get()), clip);
    // An empty pointer comes back empty instead of raising.
    EXPECT_EQ(coerce<Clip>(ObjectPtr()), nullptr);
    try {
        coerce<Clip>(std::make_shared<Object>());
        FAIL() << "no error";
    } catch (const TypeError& error) {
        EXPECT_EQ(error.errorID(), 1034);
        EXPECT_EQ(error.message(), "Type Coercion failed: cannot convert [object Object] to Clip.");
    }
}
