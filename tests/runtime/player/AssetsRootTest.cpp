#include "runtime/player/AssetsRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using runtime::assetsRootFor;

TEST(AssetsRoot, IsTheRepositorysAssetsFolderForTheTestsToo)
{
    EXPECT_EQ(runtime::assetsRoot(), fs::canonical(TRANDLE_SOURCE_DIR) / "assets");
    EXPECT_EQ(runtime::executablePath().filename(), "runtime_tests");
}

TEST(AssetsRoot, IsTheNearestAssetsFolderAboveTheExecutableWhereverTheCallerStands)
{
    fs::path top = fs::temp_directory_path() / ("assets-root-" + std::to_string(::getpid()));
    fs::create_directories(top / "game" / "assets");
    fs::create_directories(top / "game" / "build" / "src" / "app");
    fs::create_directories(top / "assets");
    fs::create_directories(top / "loose");
    std::ofstream(top / "game" / "build" / "src" / "app" / "trandle") << "";
    // A link to the executable finds the assets of the real file.
    fs::create_symlink(top / "game" / "build" / "src" / "app" / "trandle", top / "loose" / "trandle");

    fs::path cwd = fs::current_path();
    fs::current_path(top / "loose");
    EXPECT_EQ(assetsRootFor(top / "game" / "build" / "src" / "app" / "trandle"), top / "game" / "assets");
    EXPECT_EQ(assetsRootFor(top / "loose" / "trandle"), top / "game" / "assets");
    EXPECT_EQ(assetsRootFor(top / "loose" / "other"), top / "assets");
    fs::current_path(cwd);
    fs::remove_all(top);
}
