#pragma once

#include <filesystem>

namespace runtime {

// The folder of the files the program finds by itself (the default
// animation file, bundle images, creatives, catalogues, setting defaults),
// never found from the working folder:
// - an installed program reads its data folder at a fixed place beside its
//   own (TRANDLE_DATA_FROM_BIN, `../share/trandle` from `bin/`), so the
//   installed tree can be moved as a whole;
// - a program that was not installed (the game and the test executables in
//   a build folder, wherever that is) reads the source tree's assets/,
//   whose path the build gives it (TRANDLE_SOURCE_ASSETS).
//
// Paths the user types are not read against this: they resolve against the
// caller's working folder.
std::filesystem::path assetsRoot();

// The running executable's own path, symbolic links resolved.
std::filesystem::path executablePath();

// The choice behind assetsRoot, for a given executable: the data folder at
// `dataFromBin` relative to the executable's folder (links resolved) when
// it exists, else `sourceAssets`. Exposed for tests.
std::filesystem::path assetsRootFor(const std::filesystem::path& executable,
                                    const std::filesystem::path& dataFromBin,
                                    const std::filesystem::path& sourceAssets);

}
