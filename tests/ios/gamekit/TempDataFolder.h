#pragma once

#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace gamekit_test {

// A fresh folder for one test, set as XDG_DATA_HOME and XDG_CONFIG_HOME
// while it lives (set it up before any thread starts), removed afterwards.
class TempDataFolder {
public:
    TempDataFolder()
    {
        ::setenv("XDG_DATA_HOME", (path() / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (path() / "config").c_str(), 1);
    }

    const std::filesystem::path& path() const { return m_folder.path(); }
    std::filesystem::path store() const { return path() / "data" / "trandle" / "leaderboard.sqlite3"; }

private:
    TempFolder m_folder;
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
