// Linked into every test executable: the process's settings and user data
// live in a temporary folder of its own, removed when the tests end, so no
// test reads the user's settings or writes into the user's data. A test
// that needs folders of its own sets them itself; before the next test
// starts they point back to the process's folder, whatever the test left.

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

std::optional<TempFolder>& folder()
{
    static std::optional<TempFolder> made;
    return made;
}

std::filesystem::path home()
{
    return folder() ? folder()->path() : std::filesystem::path();
}

// HOME points there too, so that a test which unsets the XDG variables,
// and any work still finishing after it, never reaches the user's folders.
void pointIntoHome()
{
    ::setenv("HOME", home().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home() / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home() / "data").c_str(), 1);
}

class TempXdgFolders : public ::testing::Environment {
public:
    void SetUp() override
    {
        folder().emplace();
        ASSERT_FALSE(home().empty()) << "cannot make a temporary folder for the tests";
        std::filesystem::create_directories(home() / "config");
        std::filesystem::create_directories(home() / "data");
        pointIntoHome();
    }

    void TearDown() override { folder().reset(); }
};

class EachTestStartsInTheFolders : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        if (!home().empty())
            pointIntoHome();
    }
};

[[maybe_unused]] ::testing::Environment* const tempXdgFoldersEnvironment = ::testing::AddGlobalTestEnvironment(new TempXdgFolders);
[[maybe_unused]] const bool startsInTheFolders = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new EachTestStartsInTheFolders);
    return true;
}();

}
