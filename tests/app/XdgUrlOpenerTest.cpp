#include "app/XdgUrlOpener.h"
#include "runtime/script/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace runtime;
using namespace app;
namespace fs = std::filesystem;

namespace {
// A stand-in for xdg-open that writes its argument count and arguments, one
// per line, beside itself.
class FakeOpener {
public:
    FakeOpener()
    {
        char pattern[] = "/tmp/trandle-open-XXXXXX";
        dir = mkdtemp(pattern);
        program = dir / "fake-open";
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n";
        fs::permissions(program, fs::perms::owner_all);
    }
    ~FakeOpener() { fs::remove_all(dir); }

    // What the program was given, once it has run; empty when it did not run
    // within the time allowed.
    std::string output(std::chrono::milliseconds wait) const
    {
        fs::path out = program.string() + ".out";
        auto until = std::chrono::steady_clock::now() + wait;
        while (!fs::exists(out) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir;
    fs::path program;
};
}

TEST(XdgUrlOpener, RefusesAddressesItMustNotOpen)
{
    FakeOpener fake;
    XdgUrlOpener xdg(fake.program.string());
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
        EXPECT_EQ(log.lines()[0].find('\n'), std::string::npos);
    }
    EXPECT_EQ(fake.output(std::chrono::milliseconds(200)), "");
}

TEST(XdgUrlOpener, PassesTheAddressAsOneArgumentWithoutAShell)
{
    FakeOpener fake;
    XdgUrlOpener xdg(fake.program.string());
    std::string url = "https://example.com/a b?x=$(touch " + (fake.dir / "pwned").string() + ")&y=`id`;z='q'|w";
    LogCapture log;
    xdg.open(url, "_blank");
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
