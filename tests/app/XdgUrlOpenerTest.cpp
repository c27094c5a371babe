/*
 * Checks that XdgUrlOpener starts its program with the address as the only argument, and refuses
 * anything else. Each test points it at FakeOpener's program and reads back what that program was
 * started with. open logs a single line when it refuses an address or cannot start the program,
 * and logs nothing on success.
 */
#include "app/XdgUrlOpener.h"
#include "runtime/script/Log.h"

#include "app/FakeOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace runtime;
using namespace app;
namespace fs = std::filesystem;


TEST(XdgUrlOpener, RefusesAddressesItMustNotOpen)
{
    FakeOpener fake;
    XdgUrlOpener xdg(fake.program.string());
    // Covers an empty address, the javascript, file and ftp schemes, text shaped like command-line
    // options, addresses without a scheme, and a valid address followed by a newline.
    const char* refused[] = {
        "",
        "javascript:alert(1)",
        "file:///etc/passwd",
        "ftp://example.com/",
        "-h",
        "--help https://example.com/",
        "//example.com/",
        "example.com",
        "http://example.com/\n--version",
    };
    for (const char* url : refused) {
        LogCapture log;
        xdg.open(url, "");
        ASSERT_EQ(log.lines().size(), 1u) << url;
        EXPECT_NE(log.lines()[0].find("refused"), std::string::npos) << log.lines()[0];
        // The logged line never carries the address's own newline, so even the newline case yields
        // exactly one line.
        EXPECT_EQ(log.lines()[0].find('\n'), std::string::npos);
    }
    // After waiting up to 200 ms there is still no output, so the program was started for none of
    // the refused addresses.
    EXPECT_EQ(fake.output(std::chrono::milliseconds(200)), "");
}

TEST(XdgUrlOpener, PassesTheAddressAsOneArgumentWithoutAShell)
{
    FakeOpener fake;
    XdgUrlOpener xdg(fake.program.string());
    // Spaces and shell syntax sit inside one address; run through a shell, the $(touch ...) part
    // would create the pwned file checked below.
    std::string url = "https://example.com/a b?x=$(touch " + (fake.dir / "pwned").string() + ")&y=`id`;z='q'|w";
    LogCapture log;
    xdg.open(url, "_blank");
    // The expected output is the argument count, 1, then the address unchanged; the "_blank"
    // target is not passed on.
    EXPECT_EQ(fake.output(std::chrono::seconds(10)), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(fake.dir / "pwned"));
    EXPECT_TRUE(log.lines().empty());
}

TEST(XdgUrlOpener, AcceptsMailtoAndUppercaseSchemes)
{
    FakeOpener fake;
    XdgUrlOpener xdg(fake.program.string());
    xdg.open("MAILTO:someone@example.com", "");
    EXPECT_EQ(fake.output(std::chrono::seconds(10)), "1\nMAILTO:someone@example.com\n");
}

TEST(XdgUrlOpener, AMissingProgramIsLogged)
{
    XdgUrlOpener xdg("/nonexistent/trandle-no-such-opener");
    LogCapture log;
    xdg.open("https://example.com/", "");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("could not start"), std::string::npos) << log.lines()[0];
}
