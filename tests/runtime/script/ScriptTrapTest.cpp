/*
 * Checks that runTrapped runs a function, logs any exception it throws and returns false, and that
 * Result holds either a value or a failure message.
 */
#include "runtime/script/Errors.h"
#include "runtime/script/Log.h"
#include "runtime/script/Result.h"
#include "runtime/script/ScriptTrap.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace runtime;

TEST(ScriptTrap, ReportsTheErrorAndLetsTheCallerGoOn)
{
    LogCapture log;
    int ran = 0;
    EXPECT_TRUE(runTrapped([&] { ++ran; }));
    // A script error logs its own text, including the error number.
    EXPECT_FALSE(runTrapped([] { throwNullReference(); }));
    // A standard exception logs as "Error: " followed by its what() text.
    EXPECT_FALSE(runTrapped([] { throw std::runtime_error("disk on fire"); }));
    // The counter shows the first function ran exactly once.
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(log.lines(), (std::vector<std::string> {
                               "TypeError: Error #1009: Cannot access a property or method of a null object reference.",
                               "Error: disk on fire",
                           }));
}

TEST(Result, CarriesTheValueOrTheMessage)
{
    Result<int> made(4);
    ASSERT_TRUE(made);
    EXPECT_EQ(made.value(), 4);
    // A success carries an empty message.
    EXPECT_EQ(made.message(), "");

    Result<int> failed(Failure { "settings.json: line 3: expected a number" });
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.message(), "settings.json: line 3: expected a number");

    // A default-made Result<void> counts as success.
    EXPECT_TRUE(Result<void>());
    EXPECT_EQ(Result<void>(Failure { "out.png: not writable" }).message(), "out.png: not writable");
}
