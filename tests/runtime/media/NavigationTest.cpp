/*
 * Checks navigateToURL against a recording opener installed for each test and restored afterwards.
 * Requests reach the opener with their URL and window name, which is empty when none is given. A
 * null request raises TypeError 2007 before reaching the opener, and with no opener the URL is
 * only written to the log.
 */
#include "runtime/script/Errors.h"
#include "runtime/script/Log.h"
#include "runtime/media/Navigation.h"
#include "support/RecordingUrlOpener.h"

#include <gtest/gtest.h>


using namespace runtime;

namespace {
class NavigationTest : public ::testing::Test {
protected:
    // setCurrent returns the opener it replaced, which is kept so TearDown can restore it even
    // after a test sets null.
    void SetUp() override { previous = UrlOpener::setCurrent(opener); }
    void TearDown() override { UrlOpener::setCurrent(previous); }

    std::shared_ptr<RecordingUrlOpener> opener = std::make_shared<RecordingUrlOpener>();
    std::shared_ptr<UrlOpener> previous;
};

}

TEST_F(NavigationTest, RequestGoesToTheOpenerWithItsWindow)
{
    navigateToURL(std::make_shared<URLRequest>("https://games.example.com/"), "_blank");
    navigateToURL(make<URLRequest>("http://games.example.com/more"));
    ASSERT_EQ(opener->requests().size(), 2u);
    EXPECT_EQ(opener->requests()[0].url, "https://games.example.com/");
    EXPECT_EQ(opener->requests()[0].window, "_blank");
    EXPECT_EQ(opener->requests()[1].url, "http://games.example.com/more");
    EXPECT_EQ(opener->requests()[1].window, "");
}

TEST_F(NavigationTest, NullRequestIsATypeErrorAndNoOpenerOnlyLogs)
{
    try {
        navigateToURL(nullptr);
        FAIL() << "no error";
    } catch (const TypeError& error) {
        EXPECT_EQ(error.errorID(), 2007);
    }
    EXPECT_TRUE(opener->requests().empty());

    UrlOpener::setCurrent(nullptr);
    LogCapture log;
    navigateToURL(make<URLRequest>("https://games.example.com/"));
    EXPECT_TRUE(log.contains("https://games.example.com/"));
}
