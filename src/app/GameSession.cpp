#include "app/GameSession.h"

#include "app/LoggingUrlOpener.h"
#include "app/XdgUrlOpener.h"
#include "extension/native/ANExtension.h"
#include "extension/nativeas/Bundle.h"
#include "game/GameClasses.h"
#include "game/GameSettings.h"
#include "game/quorvel_fla/TimelineClasses.h"
#include "ios/NativeScreen.h"
#include "ios/UIApplication.h"
#include "ios/Workers.h"
#include "runtime/player/AssetsRoot.h"
#include "runtime/player/DocumentFile.h"
#include "runtime/anim/AnimationLoader.h"
#include "runtime/extension/ExtensionRegistry.h"
#include "runtime/player/HeadlessDriver.h"
#include "runtime/player/MainThreadQueue.h"
#include "runtime/script/Log.h"
#include "runtime/script/Math.h"
#include "runtime/timeline/ClassRegistry.h"
#include "runtime/timeline/SymbolInstantiator.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace app {

void GameSession::installServices(const Options& options, Services services)
{
    runtime::AudioBackend::setCurrent(std::move(services.audio));
    auto opener = std::move(services.urlOpener);
    if (!opener && options.mode == Options::Mode::Window) {
        auto desktop = std::make_shared<XdgUrlOpener>();
        if (!desktop->programFound())
            runtime::trace("navigateToURL: " + desktop->program() + " is not installed (Debian package xdg-utils); web pages will not open");
        opener = desktop;
    } else if (!opener) {
        opener = std::make_shared<LoggingUrlOpener>();
    }
    runtime::UrlOpener::setCurrent(std::move(opener));
}

void GameSession::startPlatform(const Options& options)
{
    // The platform stand-in's objects (application, device, screen, key
    // window and the game's root view controller) exist before the
    // extension that talks to them is registered: the document's
    // constructor creates the extension context, and the keypad measures
    // the root view then.
    ios::UIApplication::launch(options.device.name == "tablet" ? ios::UIUserInterfaceIdiomPad : ios::UIUserInterfaceIdiomPhone);
}

void GameSession::registerExtensions()
{
    // Before the document's constructor creates the extension context. An
    // extension a test registered in its place beforehand stays.
    if (!runtime::ExtensionRegistry::instance().contains(native::ANExtension::extensionId))
        native::ANExtension::registerExtension();
}

void GameSession::registerGameClasses()
{
    GameClasses::registerAll();
    quorvel_fla::TimelineClasses::registerAll();
}

namespace {

// Waits for the platform's background jobs to finish. The main thread's
// queue runs meanwhile, for a job that waits on it; a job still running
// after the limit is left to the frames that follow.
void finishBackgroundJobs()
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ios::Workers::running() > 0 && std::chrono::steady_clock::now() < deadline) {
        runtime::MainThreadQueue::instance().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}

void GameSession::stepHeadless(int frames)
{
    runtime::HeadlessDriver driver(*m_player);
    for (int i = 0; i < frames; ++i) {
        finishBackgroundJobs();
        driver.step();
    }
}

GameSession::~GameSession()
{
    // The extension context is finalised first (its feature objects go
    // while the views they use still exist), then the platform ends:
    // waiting workers are let go and joined.
    if (auto context = com::air::nativeas::Bundle::context())
        context->dispose();
    ios::UIApplication::terminate();
    // Stop the sounds and forget the opener before the session's objects go.
    runtime::AudioBackend::setCurrent(nullptr);
    runtime::UrlOpener::setCurrent(nullptr);
    // Last, the player: its end ends the program's world (ScriptWorld), so
    // whatever the session set up in statics goes with it.
    m_player.reset();
}

runtime::Result<void> GameSession::checkAnimationFile(const Options& options)
{
    namespace fs = std::filesystem;
    const std::string hint = " (give another one with --anim FILE)";
    std::error_code ec;
    fs::file_status status = fs::status(options.anim, ec);
    if (!fs::exists(status))
        return runtime::Failure { "cannot find the animation file " + options.anim + hint };
    if (fs::is_directory(status))
        return runtime::Failure { options.anim + " is a folder, not an animation file" + hint };
    if (!fs::is_regular_file(status))
        return runtime::Failure { options.anim + " is a device or other special file, not an animation file" + hint };
    return {};
}

runtime::Result<std::unique_ptr<GameSession>> GameSession::start(const Options& options, runtime::Clock::Mode clock, Services services)
{
    using runtime::Failure;
    if (auto checked = checkAnimationFile(options); !checked)
        return checked.error();
    runtime::anim::LoadResult loaded = runtime::anim::AnimationLoader::load(options.anim);
    if (!loaded)
        return Failure { loaded.message() };
    const runtime::anim::AnimationFile& file = loaded.value();
    auto documentSymbol = file.document();
    if (!documentSymbol)
        return Failure { options.anim + ": the file names no document symbol to play" };

    // The game's settings: the defaults in assets/, then the user's own (a
    // broken one is said and the defaults serve).
    if (auto loaded = GameSettings::current().load(runtime::assetsRoot() / "game" / "settings.json"); !loaded)
        return loaded.error();

    std::unique_ptr<GameSession> session(new GameSession());
    installServices(options, std::move(services));
    startPlatform(options);
    registerExtensions();
    registerGameClasses();

    if (options.seed)
        runtime::Math::seed(*options.seed);

    runtime::PlayerOptions playerOptions = runtime::DocumentFile::install(file, clock);
    session->m_renderer.setBackground(file.background);
    session->m_player = std::make_unique<runtime::Player>(playerOptions);
    // The device screen, in points, that pointer input and the overlay use.
    const Device& device = options.device;
    session->m_player->setScreen(device.width, device.height, device.pixelScale);
    session->m_renderer.setScreenSize(device.width, device.height);
    // The native views lie over the stage and see the pointer first.
    ios::NativeScreen::connect(*session->m_player, session->m_renderer);
    // The whole file is read before the document starts, so scripts that
    // ask how much has loaded see all of it.
    uint32_t loadedBytes = static_cast<uint32_t>(std::min<size_t>(file.bytes, UINT32_MAX));
    session->m_player->loaderInfo()->setProgress(loadedBytes, loadedBytes);

    // The document is built as any symbol is: an object of the class the
    // file binds to the main timeline, or a plain clip when the program has
    // no such class. It joins the stage before its constructor runs.
    runtime::SymbolInstantiator::Instance document;
    try {
        document = runtime::SymbolInstantiator::allocate(documentSymbol);
    } catch (const std::exception& failure) {
        return Failure { options.anim + ": the document cannot be built: " + failure.what() };
    }
    if (!document.object)
        return Failure { options.anim + ": the document symbol is not a display object" };
    if (!documentSymbol->className.empty() && !document.binding)
        runtime::trace("the document class " + documentSymbol->className + " is not part of this program; its timeline plays alone");
    session->m_player->setDocument(document.object, [document] { document.construct(); });
    return session;
}

}
