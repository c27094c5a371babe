/*
 * Replaces the current library's contents with the file's symbols, names its document symbol,
 * connects its sounds and returns player options taken from the file's stage size and frame rate.
 */
#include "runtime/player/DocumentFile.h"

#include "runtime/player/LibrarySounds.h"
#include "runtime/timeline/Library.h"

namespace runtime {

PlayerOptions DocumentFile::install(const anim::AnimationFile& file, Clock::Mode clock)
{
    Library& library = Library::current();
    // Clearing first keeps the symbols of a previously installed file out of the library.
    library.clear();
    for (const auto& symbol : file.symbols)
        library.add(symbol);
    library.setDocumentId(file.documentSymbol);
    LibrarySounds::connect(library);

    PlayerOptions options;
    options.stageWidth = file.stageWidth;
    options.stageHeight = file.stageHeight;
    options.frameRate = file.frameRate;
    options.clock = clock;
    return options;
}

}
