#include "app/GameSession.h"

#include "runtime/timeline/ClassRegistry.h"
#include "runtime/timeline/Library.h"
#include "runtime/script/Log.h"
#include "runtime/script/Math.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/anim/AnimationLoader.h"

#include <algorithm>
#include <filesystem>

namespace app {

std::unique_ptr<GameSession> GameSession::start(const Options& options, runtime::Clock::Mode clock, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_regular_file(options.anim, ec)) {
        error = "cannot find the animation file " + options.anim + " (give another one with --anim FILE)";
        return nullptr;
    }
    runtime::anim::LoadResult loaded = runtime::anim::AnimationLoader::load(options.anim);
    if (!loaded) {
        error = loaded.message();
        return nullptr;
    }
    const runtime::anim::AnimationFile& file = loaded.value();
    auto documentSymbol = file.document();
    if (!documentSymbol) {
        error = options.anim + ": the file names no document symbol to play";
        return nullptr;
    }

    if (options.seed)
        runtime::Math::seed(*options.seed);

    auto& library = runtime::Library::current();
    library.clear();
    for (const auto& [id, symbol] : file.symbols)
        library.add(symbol);
    library.setDocumentId(file.documentSymbol);
    library.connectSounds();

    std::unique_ptr<GameSession> session(new GameSession());
    session->m_renderer.setBackground(file.background);
    runtime::PlayerOptions playerOptions;
    playerOptions.stageWidth = file.stageWidth;
    playerOptions.stageHeight = file.stageHeight;
    playerOptions.frameRate = file.frameRate;
    playerOptions.clock = clock;
    session->m_player = std::make_unique<runtime::Player>(playerOptions);
    // The whole file is read before the document starts, so scripts that
    // ask how much has loaded see all of it.
    uint32_t loadedBytes = static_cast<uint32_t>(std::min<size_t>(file.bytes, UINT32_MAX));
    session->m_player->loaderInfo()->setProgress(loadedBytes, loadedBytes);

    // The document is an object of the class the file binds to its main
    // timeline; a file whose document has no class of its own plays as a
    // plain clip.
    // FIXME: register the game's classes (zombie and the symbol classes)
    // before this lookup once the game layer offers its registration
    // function; until then the game's document plays as its timeline alone.
    const runtime::ClassBinding* binding = documentSymbol->className.empty()
        ? nullptr
        : runtime::ClassRegistry::instance().find(documentSymbol->className);
    runtime::DisplayObjectPtr document;
    std::function<void()> construct = [] { };
    if (binding) {
        auto object = std::dynamic_pointer_cast<runtime::DisplayObject>(binding->allocate());
        if (!object) {
            error = options.anim + ": the document class " + documentSymbol->className + " is not a display object";
            return nullptr;
        }
        if (binding->attach)
            binding->attach(*object, documentSymbol);
        if (binding->construct)
            construct = [binding, raw = object.get()] { binding->construct(*raw); };
        document = object;
    } else {
        if (!documentSymbol->className.empty())
            runtime::trace("the document class " + documentSymbol->className + " is not part of this program; its timeline plays alone");
        auto clip = std::make_shared<runtime::MovieClip>();
        clip->setDefinition(documentSymbol);
        document = clip;
    }
    session->m_player->setDocument(document, construct);
    return session;
}

}
