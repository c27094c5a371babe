// Linked into every test executable: the process's settings and user data
// live in a temporary folder of its own, removed when the tests end, so no
// test reads the user's settings or writes into the user's data (a test
// that needs folders of its own still sets them itself).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class TempXdgFolders : public ::testing::Environment {
public:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "trandle-tests-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data())) << "cannot make a temporary folder for the tests";
        m_home = pattern;
        std::filesystem::create_directories(m_home / "config");
        std::filesystem::create_directories(m_home / "data");
        ::setenv("XDG_CONFIG_HOME", (m_home / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (m_home / "data").c_str(), 1);
    }

    void TearDown() override
    {
        std::error_code ec;
        if (!m_home.empty())
            std::filesystem::remove_all(m_home, ec);
    }

private:
    std::filesystem::path m_home;
};

[[maybe_unused]] ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new TempXdgFolders);

}
