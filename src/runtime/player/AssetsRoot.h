#pragma once

#include <filesystem>

namespace runtime {

// The folder of the files the program finds by itself (the default
// animation file, bundle images, creatives, catalogues, setting defaults),
// found from the running executable's location, never from the working
// folder: the nearest folder named "assets" beside the executable or beside
// one of its parent folders. In the source tree that is the repository's
// assets/, for the game (build/src/app/trandle) and the test executables
// (build/tests/...) alike. When no such folder exists, the "assets" folder
// beside the executable, so messages still name a path.
//
// Paths the user types are not read against this: they resolve against the
// caller's working folder.
std::filesystem::path assetsRoot();

// The running executable's own path, symbolic links resolved.
std::filesystem::path executablePath();

// The search behind assetsRoot, from a given executable: exposed for tests.
std::filesystem::path assetsRootFor(const std::filesystem::path& executable);

}
