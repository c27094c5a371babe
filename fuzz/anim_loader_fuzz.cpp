// libFuzzer target: the animation file loader on arbitrary bytes. Every
// input must end in either a complete file or one error with a message; the
// sanitizers catch the rest. Files named in the input are looked up beside
// the test animation file, so bitmaps and sounds get read as well.

#include "runtime/anim/AnimationLoader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace runtime;
using namespace runtime::anim;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path file = std::filesystem::path(TRANDLE_FUZZ_FOLDER) / "fuzz.anim.json";
    LoadResult result = AnimationLoader::parse(std::string_view(reinterpret_cast<const char*>(data), size), file);
    if (!result.ok()) {
        const LoadError& error = result.error();
        if (error.what.empty() || error.jsonPath.empty() || error.jsonPath[0] != '$')
            std::abort();
        return 0;
    }
    // A loaded file keeps the promises its users rely on.
    const AnimationFile& loaded = result.value();
    auto document = loaded.document();
    if (!document || document->kind != SymbolDefinition::Kind::MovieClip)
        std::abort();
    for (const auto& symbol : loaded.symbols) {
        for (const auto& list : { &symbol->clip().placements, &symbol->button().upState, &symbol->button().overState, &symbol->button().downState, &symbol->button().hitState }) {
            for (const auto& placement : *list) {
                auto placed = loaded.symbol(placement.symbol);
                if (!placed || placed->kind == SymbolDefinition::Kind::Sound || placement.keys.empty())
                    std::abort();
                if (placement.firstFrame < 1 || placement.lastFrame > symbol->clip().frameCount || placement.firstFrame > placement.lastFrame)
                    std::abort();
            }
        }
        for (const auto& [name, frame] : symbol->clip().labels) {
            if (frame < 1 || frame > symbol->clip().frameCount)
                std::abort();
        }
        if (symbol->kind == SymbolDefinition::Kind::Bitmap
            && (!symbol->bitmap().pixels || symbol->bitmap().pixels->size() != static_cast<size_t>(symbol->bitmap().width) * symbol->bitmap().height))
            std::abort();
    }
    return 0;
}
