// Linked into every test executable: the process's settings and user data
// live in a temporary folder of its own, removed when the tests end, so no
// test reads the user's settings or writes into the user's data (a test
// that needs folders of its own still sets them itself).

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

class TempXdgFolders : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_home = std::make_unique<TempFolder>();
        ASSERT_FALSE(m_home->path().empty()) << "cannot make a temporary folder for the tests";
        std::filesystem::create_directories(m_home->path() / "config");
        std::filesystem::create_directories(m_home->path() / "data");
        ::setenv("XDG_CONFIG_HOME", (m_home->path() / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (m_home->path() / "data").c_str(), 1);
    }

    void TearDown() override { m_home.reset(); }

private:
    std::unique_ptr<TempFolder> m_home;
};

[[maybe_unused]] ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new TempXdgFolders);

}
