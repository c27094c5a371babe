/*
 * Checks NSString::compare with numeric and with literal search on version-like strings. Also
 * checks that NSClassRegistry finds a class by name only while it is registered, and gives back
 * the same class when the name is registered again.
 */
#include "ios/NSClassRegistry.h"
#include "ios/NSString.h"

#include <gtest/gtest.h>

using namespace ios;

TEST(NSString, NumericSearchComparesRunsOfDigitsByValue)
{
    struct Case {
        const char* self;
        const char* other;
        NSComparisonResult numeric;
        NSComparisonResult literal;
    };
    // Numeric search takes each run of digits as one number: "4.10" beats "4.9" because 10 > 9,
    // "04.1" equals "4.1", and a 30-digit run outranks "9". Literal search goes character by
    // character, so "10.0" comes before "4.1" because '1' < '4'.
    const Case cases[] = {
        { "6.0", "4.1", NSOrderedDescending, NSOrderedDescending },
        { "4.1", "4.1", NSOrderedSame, NSOrderedSame },
        { "4.0.9", "4.1", NSOrderedAscending, NSOrderedAscending },
        { "4.10", "4.1", NSOrderedDescending, NSOrderedDescending },
        { "4.10", "4.9", NSOrderedDescending, NSOrderedAscending },
        { "10.0", "4.1", NSOrderedDescending, NSOrderedAscending },
        { "4.0", "4.1", NSOrderedAscending, NSOrderedAscending },
        { "4", "4.1", NSOrderedAscending, NSOrderedAscending },
        { "4.1.0", "4.1", NSOrderedDescending, NSOrderedDescending },
        { "04.1", "4.1", NSOrderedSame, NSOrderedAscending },
        { "123456789012345678901234567890", "9", NSOrderedDescending, NSOrderedAscending },
        { "", "4.1", NSOrderedAscending, NSOrderedAscending },
        { "beta", "4.1", NSOrderedDescending, NSOrderedDescending },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NSString::compare(c.self, c.other, NSNumericSearch), c.numeric) << c.self << " vs " << c.other;
        EXPECT_EQ(NSString::compare(c.self, c.other, NSLiteralSearch), c.literal) << c.self << " vs " << c.other;
        // Swapping the operands must negate the numeric result, which relies on the ordering
        // values being negatable.
        EXPECT_EQ(NSString::compare(c.other, c.self, NSNumericSearch), -c.numeric) << c.other << " vs " << c.self;
    }
}

TEST(NSClassRegistry, ClassesAreFoundByNameWhileRegistered)
{
    EXPECT_EQ(NSClassFromString("TestOnlyClass"), nullptr);
    NSClassRegistry::registerClass("TestOnlyClass");
    const NSClass* found = NSClassFromString("TestOnlyClass");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, "TestOnlyClass");
    NSClassRegistry::unregisterClass("TestOnlyClass");
    EXPECT_EQ(NSClassFromString("TestOnlyClass"), nullptr);
    NSClassRegistry::registerClass("TestOnlyClass");
    // Registering the name again gives back the very same class pointer as before.
    EXPECT_EQ(NSClassFromString("TestOnlyClass"), found);
}
