#pragma once

#include "runtime/anim/LoadResult.h"

#include <filesystem>
#include <string_view>

namespace runtime::anim {

// Reads an animation file (docs/animation-file.md) into the runtime's symbol
// definitions. Any fault in the file, from a missing file to a frame number
// out of range, comes back as one LoadError; nothing in the input can make
// the loader crash or read outside the file's folder.
class AnimationLoader {
public:
    // The largest animation file the loader reads, in bytes.
    static constexpr size_t maxFileSize = 64 * 1024 * 1024;
    // Limits that keep a broken file from exhausting the player.
    static constexpr int maxFrames = 100000;
    static constexpr int maxStageSize = 16384;
    static constexpr int maxNesting = 64;
    static constexpr size_t maxSymbols = 100000;
    // Segments of one path and of all paths together, counted after
    // reading (an arc is the one to four curves it becomes).
    static constexpr size_t maxPathSegments = 100000;
    static constexpr size_t maxFileSegments = 2000000;
    // Instances of one clip that exist on the same frame.
    static constexpr size_t maxPlacementsPerFrame = 10000;

    static LoadResult load(const std::filesystem::path& file);
    // Reads the file's contents from memory; file names it in messages, and
    // its folder is where the bitmaps and sounds are looked up.
    static LoadResult parse(std::string_view text, const std::filesystem::path& file);
};

}
