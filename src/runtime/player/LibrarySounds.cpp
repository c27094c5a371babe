/*
 * Connects a library to sounds by installing two process-wide callbacks, each capturing the
 * library by reference. soundSourceOf turns a symbol into its id and file path, but only for sound
 * symbols.
 */
#include "runtime/player/LibrarySounds.h"

#include "runtime/media/Sound.h"
#include "runtime/timeline/Library.h"
#include "runtime/timeline/MovieClip.h"

#include <optional>

namespace runtime {

namespace {

// What a sound symbol plays; nothing for a missing symbol or one of
// another kind.
std::optional<SoundSource> soundSourceOf(const SymbolDefinitionPtr& symbol)
{
    if (!symbol || symbol->kind != SymbolDefinition::Kind::Sound)
        return std::nullopt;
    return SoundSource { symbol->id, symbol->soundPath() };
}

}

void LibrarySounds::connect(Library& library)
{
    Sound::setSourceResolver([&library](const std::string& className) { return soundSourceOf(library.findByClass(className)); });
    MovieClip::setFrameSoundHook([&library](MovieClip&, const std::string& soundId) {
        auto source = soundSourceOf(library.find(soundId));
        if (!source)
            return;
        // Each time a frame names a sound, a new Sound is made and played; an unknown id or a
        // symbol of another kind is ignored.
        auto sound = std::make_shared<Sound>();
        sound->setSource(std::move(*source));
        sound->play();
    });
}

}
