/*
 * Checks SettingsFile. read gives a JSON value or a one-line message "<path>: <fault>", and
 * readObject also requires that value to be an object. fault, member and element build messages
 * that carry a JSON path. report logs a fault once per file until readCleanly or forgetReports. A
 * table of broken files, each made in a fresh temporary folder, drives the main test.
 */
#include "ios/SettingsFile.h"

#include "runtime/script/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using ios::SettingsFile;

namespace {

namespace fs = std::filesystem;

// One way a settings file can be broken: made at a path, and the words
// that follow "<file>: " in the fault.
struct Broken {
    const char* name;
    // Builds the broken thing and returns the path to read; this is not always inside the folder,
    // since the device case returns /dev/null.
    std::function<fs::path(const TempFolder&)> make;
    std::string fault;
};

fs::path file(const TempFolder& folder) { return folder.path() / "settings.json"; }

// deepArray(3) gives "[[[]]]", an array nested three levels deep.
std::string deepArray(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Each fault follows the path and ": ". The missing case creates nothing at the path it returns.
// The too-large case is maximumSize spaces plus two brackets, two bytes over the limit. A link's
// fault describes the link's target.
const Broken brokenFiles[] = {
    { "missing", [](const TempFolder& f) { return file(f); }, "does not exist" },
    { "empty", [](const TempFolder& f) { return f.write("settings.json", " \n"); }, "is empty; it should hold a JSON value" },
    { "malformed", [](const TempFolder& f) { return f.write("settings.json", "{\n  \"a\": 1,\n}"); },
      "line 3, column 1: not valid JSON: syntax error while parsing object key - unexpected '}'; expected string literal" },
    { "not UTF-8", [](const TempFolder& f) { return f.write("settings.json", "{\"a\": \"\xff\"}"); },
      "line 1, column 8: not valid JSON: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"?'" },
    { "a folder", [](const TempFolder& f) { fs::create_directory(file(f)); return file(f); }, "is a folder, not a settings file" },
    { "a named pipe", [](const TempFolder& f) { ::mkfifo(file(f).c_str(), 0600); return file(f); }, "is a named pipe, not a settings file" },
    { "a device", [](const TempFolder&) { return fs::path("/dev/null"); }, "is a device, not a settings file" },
    { "a link to a device", [](const TempFolder& f) { fs::create_symlink("/dev/zero", file(f)); return file(f); }, "is a device, not a settings file" },
    { "a dangling link", [](const TempFolder& f) { fs::create_symlink("gone.json", file(f)); return file(f); },
      "is a link to gone.json, which does not exist" },
    // Unreadable for root too.
    { "a link loop", [](const TempFolder& f) { fs::create_symlink("settings.json", file(f)); return file(f); },
      "cannot be read: Too many levels of symbolic links" },
    { "too large", [](const TempFolder& f) { return f.write("settings.json", "[" + std::string(SettingsFile::maximumSize, ' ') + "]"); },
      "is larger than a settings file may be (1024 KiB); it cannot be one" },
    { "nested too deep", [](const TempFolder& f) { return f.write("settings.json", deepArray(100000)); },
      "$: nested more than 64 levels deep; settings are never that deep" },
};

}

TEST(SettingsFile, EveryBrokenFileIsOneLineNamingItAndWhatIsWrong)
{
    for (const Broken& broken : brokenFiles) {
        SCOPED_TRACE(broken.name);
        TempFolder folder;
        fs::path path = broken.make(folder);
        auto read = SettingsFile::read(path);
        // A failed read converts to false and carries its message.
        ASSERT_FALSE(read);
        EXPECT_EQ(read.message(), path.string() + ": " + broken.fault);
    }
}

TEST(SettingsFile, AFileNoOneMayReadIsNamed)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads a file whatever its mode; the link loop case fails for root too";
    TempFolder folder;
    fs::path path = folder.write("settings.json", "{}");
    // Clearing every permission bit makes the open fail with the system's "Permission denied"
    // text, which the message carries.
    fs::permissions(path, fs::perms::none);
    EXPECT_EQ(SettingsFile::read(path).message(), path.string() + ": cannot be read: Permission denied");
}

TEST(SettingsFile, ReadsAnyJsonValueAndReadObjectWantsAnObject)
{
    TempFolder folder;
    auto object = folder.write("object.json", "\xEF\xBB\xBF{\"a\": [1, {\"b\": \"c\"}]}");
    auto array = folder.write("array.json", "[1]");
    // The link is followed, so readObject through it reads the same object.
    fs::create_symlink(object, folder.path() / "link.json");
    ASSERT_TRUE(SettingsFile::read(object));
    EXPECT_EQ(SettingsFile::read(object).value()["a"][1]["b"], "c");
    EXPECT_EQ(SettingsFile::readObject(folder.path() / "link.json").value()["a"][0], 1);
    EXPECT_EQ(SettingsFile::read(array).value(), nlohmann::json::array({ 1 }));
    // When the top value is not an object, readObject names the path $ and the value's actual
    // type.
    EXPECT_EQ(SettingsFile::readObject(array).message(), array.string() + ": $: should be a JSON object of settings, not an array");
    // Exactly as deep as allowed still reads.
    EXPECT_TRUE(SettingsFile::read(folder.write("deep.json", deepArray(SettingsFile::maximumDepth))));
}

TEST(SettingsFile, FaultsNameTheJsonPathAndShowValuesShort)
{
    // Here "units" is joined to the path with a dot and "u-1" in brackets and quotes; element adds
    // an index such as [3].
    EXPECT_EQ(SettingsFile::fault("/c/ads.json", SettingsFile::member(SettingsFile::member("$", "units"), "u-1"), "must be").message(),
              "/c/ads.json: $.units[\"u-1\"]: must be");
    EXPECT_EQ(SettingsFile::fault("/c/x.json", SettingsFile::element("$", 3), "bad").message(), "/c/x.json: $[3]: bad");
    EXPECT_EQ(SettingsFile::fault("/c/x.json", {}, "is empty").message(), "/c/x.json: is empty");
    EXPECT_EQ(SettingsFile::shown(nlohmann::json("line\nbreak")), "\"line\\nbreak\"");
    // shown escapes a newline as JSON does, and cuts a 500-character text to 63 characters.
    EXPECT_EQ(SettingsFile::shown(nlohmann::json(std::string(500, 'x'))).size(), 63u);
}

// A file read at every load says its fault once, until it reads cleanly.
TEST(SettingsFile, AFaultIsReportedOnceUntilTheFileReadsCleanly)
{
    runtime::LogCapture log;
    const fs::path path = "/c/ads.json";
    auto fault = SettingsFile::fault(path, "$.banner", "must be \"fill\" or \"fail\"");
    SettingsFile::report(path, fault, "the defaults serve");
    // The same fault for the same file again adds no line.
    SettingsFile::report(path, fault, "the defaults serve");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "/c/ads.json: $.banner: must be \"fill\" or \"fail\"; the defaults serve");
    // A different fault for the same file is logged, even without readCleanly.
    SettingsFile::report(path, SettingsFile::fault(path, {}, "is empty; it should hold a JSON value"), "the defaults serve");
    EXPECT_EQ(log.lines().size(), 2u);
    // readCleanly clears the file's reported fault, so the old fault logs again; forgetReports has
    // the same effect afterwards.
    SettingsFile::readCleanly(path);
    SettingsFile::report(path, fault, "the defaults serve");
    EXPECT_EQ(log.lines().size(), 3u);
    SettingsFile::forgetReports();
    SettingsFile::report(path, fault, "the defaults serve");
    EXPECT_EQ(log.lines().size(), 4u);
}
