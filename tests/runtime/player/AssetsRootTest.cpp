#include "runtime/player/AssetsRoot.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using runtime::assetsRootFor;

TEST(AssetsRoot, IsTheSourceTreesAssetsFolderForAProgramThatWasNotInstalled)
{
    EXPECT_EQ(runtime::assetsRoot(), fs::path(TRANDLE_SOURCE_DIR) / "assets");
    EXPECT_EQ(runtime::executablePath().filename(), "runtime_tests");
}

// An installed tree (prefix/bin/trandle, prefix/share/trandle) finds its own
// data wherever it was moved, through a link to the executable too, and
// whatever folder the caller stands in; without that data folder the source
// tree's assets are the answer.
TEST(AssetsRoot, IsTheDataFolderBesideTheExecutablesFolderWhenThereIsOne)
{
    TempFolder top;
    const fs::path fromBin = "../share/trandle";
    const fs::path source = top.path() / "checkout" / "assets";
    top.write("moved/prefix/bin/trandle", "");
    fs::create_directories(top.path() / "moved/prefix/share/trandle");
    top.write("build/src/app/trandle", "");
    fs::create_directories(top.path() / "loose");
    fs::create_symlink(top.path() / "moved/prefix/bin/trandle", top.path() / "loose/trandle");
    // The caller's folder has a data folder at the same relative place.
    fs::create_directories(top.path() / "caller/bin");
    fs::create_directories(top.path() / "caller/share/trandle");

    fs::path cwd = fs::current_path();
    fs::current_path(top.path() / "caller/bin");
    const struct {
        fs::path executable, expected;
    } cases[] = {
        { top.path() / "moved/prefix/bin/trandle", top.path() / "moved/prefix/share/trandle" },
        { top.path() / "loose/trandle", top.path() / "moved/prefix/share/trandle" },
        { top.path() / "build/src/app/trandle", source },
        { {}, source },
    };
    for (const auto& c : cases)
        EXPECT_EQ(assetsRootFor(c.executable, fromBin, source), c.expected) << c.executable;
    fs::current_path(cwd);
}
