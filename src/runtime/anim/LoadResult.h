#pragma once

#include "runtime/anim/AnimationFile.h"
#include "runtime/script/Result.h"

#include <string>

namespace runtime::anim {

// Why an animation file could not be loaded: the file, the place in it as a
// JSON path ("$" for the whole file, "$.symbols.hero.layers[0]" for a part
// of it) and what is wrong there.
struct LoadError {
    std::string file;
    std::string jsonPath;
    std::string what;

    // "<file>: <json path>: <what is wrong>", the line to show the user.
    std::string message() const { return file + ": " + jsonPath + ": " + what; }
};

// Either a loaded animation file or the one error that stopped the loading.
using LoadResult = Result<AnimationFile, LoadError>;

}
