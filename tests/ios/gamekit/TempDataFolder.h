#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace gamekit_test {

// A fresh folder for one test, set as XDG_DATA_HOME and XDG_CONFIG_HOME
// while it lives (set it up before any thread starts), removed afterwards.
class TempDataFolder {
public:
    TempDataFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "trandle-gamekit-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
        ::setenv("XDG_DATA_HOME", (m_path / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (m_path / "config").c_str(), 1);
    }
    ~TempDataFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path store() const { return m_path / "data" / "trandle" / "leaderboard.sqlite3"; }

private:
    std::filesystem::path m_path;
};

inline std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

}
