#pragma once

#include "runtime/anim/AnimationFile.h"
#include "runtime/player/Player.h"

namespace runtime {

// Makes a loaded animation file the one the program plays, the same for
// the application, tests and benchmarks: the current Library holds the
// file's symbols and no others, names its document symbol, and plays its
// sound symbols (LibrarySounds).
class DocumentFile {
public:
    DocumentFile() = delete;

    // Fills the library from the file; the options of a player for the
    // file's stage (its size and frame rate) on the given clock.
    static PlayerOptions install(const anim::AnimationFile& file, Clock::Mode clock);
};

}
