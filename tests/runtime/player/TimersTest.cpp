#include "runtime/player/Clock.h"
#include "runtime/player/HeadlessDriver.h"
#include "runtime/script/Log.h"
#include "runtime/player/Timers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace runtime;

namespace {

struct TimersTest : ::testing::Test {
    HeadlessDriver driver; // 30 frames per second on the virtual clock
    std::vector<std::string> calls;

    FunctionPtr record(std::string name)
    {
        return closure([this, name] { calls.push_back(name); });
    }
};

}

TEST_F(TimersTest, DueTimersRunBetweenFramesInDueOrderTiesByCreation)
{
    uint32_t a = setInterval(record("A"), 10);
    setTimeout(record("B"), 25);
    setTimeout(record("C"), 20);
    setTimeout(record("D"), 20);

    // Time passes, but no frame boundary: nothing runs yet.
    driver.advance(20);
    EXPECT_TRUE(calls.empty());

    // The frame at 33.3 ms runs everything that fell due, the overdue
    // interval catching up in place: A@10, A@20 (older than C and D), C@20,
    // D@20, B@25, A@30.
    driver.advance(20);
    EXPECT_EQ(calls, (std::vector<std::string> { "A", "A", "C", "D", "B", "A" }));

    clearInterval(a);
    calls.clear();
    driver.step(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(timerCount(), 0u);
}

TEST_F(TimersTest, TimerCreatedDuringThePassWaitsAndClearedTimerDoesNotRun)
{
    uint32_t late = 0;
    setTimeout(closure([&] {
        calls.push_back("first");
        setTimeout(record("made in pass"), 0);
        clearTimeout(late);
    }), 5);
    late = setTimeout(record("cleared"), 6);

    driver.step(1);
    EXPECT_EQ(calls, (std::vector<std::string> { "first" }));
    driver.step(1);
    EXPECT_EQ(calls, (std::vector<std::string> { "first", "made in pass" }));
}

TEST_F(TimersTest, IntervalBelowTheMinimumRepeatsAtTheMinimum)
{
    for (double ms : { 0.0, -5.0, std::nan(""), 9.0 }) {
        calls.clear();
        uint32_t id = setInterval(record("tick"), ms);
        // A 33.3 ms frame holds three 10 ms periods.
        driver.step(1);
        EXPECT_EQ(calls.size(), 3u) << "delay " << ms;
        clearInterval(id);
    }
}

TEST_F(TimersTest, EachCallRunsInItsOwnErrorTrapWithItsArguments)
{
    LogCapture log;
    std::vector<std::string> seen;
    uint32_t failing = setInterval(closure([]() { throw Error("timer failed"); }), 20);
    setTimeout(closure([&](const Value&, std::span<const Value> args) -> Value {
        for (const auto& arg : args)
            seen.push_back(arg.toString());
        return Value();
    }), 20, 7, "seven");

    driver.step(2); // 66.7 ms: the interval fails at 20, 40 and 60
    EXPECT_EQ(seen, (std::vector<std::string> { "7", "seven" }));
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "Error: timer failed"), 3);
    clearInterval(failing);
}

TEST_F(TimersTest, NullFunctionRaisesTheNullReferenceError)
{
    EXPECT_THROW(setTimeout(FunctionPtr(), 10), TypeError);
    EXPECT_EQ(timerCount(), 0u);
}

TEST(Clock, VirtualFramesAccumulateWithoutDrift)
{
    HeadlessDriver driver;
    driver.step(3000); // 30 frames per second: exactly 100 s
    EXPECT_EQ(getTimer(), 100000);

    driver.stage().setFrameRate(24);
    driver.step(2400);
    EXPECT_EQ(getTimer(), 200000);

    driver.advance(0.9);
    EXPECT_EQ(getTimer(), 200000); // rounded down
}
