/*
 * Checks that the seeded random source replays its sequence and stays in [0, 1), and that round
 * takes halves up.
 */
#include "runtime/script/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace runtime;

TEST(Math, SeededRandomRepeatsAndStaysBelowOne)
{
    Math::seed(42);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) {
        double r = Math::random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        first.push_back(r);
    }
    // Reseeding with the same value must replay exactly the sequence just recorded.
    Math::seed(42);
    for (double r : first)
        ASSERT_EQ(Math::random(), r);
    // Lane draws (integer part of random() * 4, plus 1) reach every lane.
    int seen[5] = {};
    for (int i = 0; i < 1000; ++i)
        ++seen[static_cast<int>(Math::random() * 4) + 1];
    // Each lane expects about 250 of the 1000 draws, so 150 leaves room for chance; seen[0] is
    // never counted, since the index is at least 1.
    for (int lane = 1; lane <= 4; ++lane)
        EXPECT_GT(seen[lane], 150) << lane;
}

TEST(Math, RoundTakesHalvesUp)
{
    struct Case {
        double x;
        double rounded;
    };
    // Halves round toward positive infinity, so -2.5 gives -2. Adding 0.5 and flooring fails two
    // cases here: 0.49999999999999994 + 0.5 rounds to 1.0, and 4503599627370497 (2^52 + 1) plus
    // 0.5 is not representable.
    const Case cases[] = {
        { 2.5, 3 },
        { -2.5, -2 },
        { 2.4, 2 },
        { -2.6, -3 },
        { 0.49999999999999994, 0 },
        { 99.5, 100 },
        { 4503599627370497.0, 4503599627370497.0 },
        { -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity() },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Math::round(c.x), c.rounded) << c.x;
    // A negative input that rounds to zero keeps its sign as -0.
    EXPECT_TRUE(std::signbit(Math::round(-0.4)));
    EXPECT_TRUE(std::isnan(Math::round(std::numeric_limits<double>::quiet_NaN())));
}
