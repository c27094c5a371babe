/*
 * Checks that each trace call becomes one captured line, its arguments joined by single spaces,
 * with unsigned, boolean and null values printed as text.
 */
#include "runtime/script/Log.h"

#include <gtest/gtest.h>

using namespace runtime;

TEST(Log, TraceJoinsValuesWithSpaces)
{
    LogCapture log;
    trace("提交分数:", 25000);
    trace(392.35);
    trace("percents=", 7u, true, Value::null);
    EXPECT_EQ(log.lines(), (std::vector<std::string> { "提交分数: 25000", "392.35", "percents= 7 true null" }));
}
