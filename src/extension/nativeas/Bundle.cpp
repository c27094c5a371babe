/*
 * Creates the singleton Bundle lazily with one extension context, and clears both when the script
 * world ends. construct builds the feature objects on that context. Activation asks the
 * advertisement object for a full-screen advertisement. dispose tears down three of the features
 * and the context.
 */
#include "extension/nativeas/Bundle.h"

#include "runtime/script/Log.h"
#include "runtime/player/NativeApplication.h"
#include "runtime/script/ScriptWorld.h"

namespace com::air::nativeas {

std::shared_ptr<Bundle> Bundle::getInstance()
{
    if (!instance) {
        // A context that is already set is kept.
        if (!extCtx)
            extCtx = runtime::ExtensionContext::createExtensionContext("com.air.native", "");
        instance = runtime::make<Bundle>();
        // The instance and its context belong to the running player.
        runtime::ScriptWorld::atEnd([] {
            // Clearing both lets a later script world make a fresh singleton and context.
            instance = nullptr;
            extCtx = nullptr;
        });
    }
    return instance;
}

void Bundle::construct()
{
    if (extCtx) {
        _gc = runtime::make<GameCenter>(extCtx);
        _vk = runtime::make<VirKeyManager>(extCtx);
        _umupf = runtime::make<UmUPF>(extCtx);
        _gs = runtime::make<GameStatus>(extCtx);
        _ad = runtime::make<Ad>(extCtx);
    } else {
        runtime::trace("DO NOT call new to initialize Bundle!!!");
    }
    // Weak: the application's registration does not keep the Bundle alive.
    runtime::NativeApplication::nativeApplication()->addEventListener(
        runtime::Event::ACTIVATE, runtime::method<&Bundle::handleActivate>(this), false, 0, true);
}

void Bundle::handleActivate(runtime::Event&)
{
    // Does nothing when no advertisement object was made.
    if (auto ad = _ad)
        ad->showFullAd();
}

void Bundle::dispose()
{
    if (_gc)
        _gc->dispose();
    if (_vk)
        _vk->dispose();
    if (_umupf)
        _umupf->dispose();
    if (auto ctx = extCtx) {
        ctx->dispose();
        // Cleared so that later calls see no context; getInstance creates no new one while the
        // instance lives.
        extCtx = nullptr;
    }
}

void Bundle::addEventListener(const runtime::FunctionPtr& listener)
{
    if (auto ctx = extCtx)
        ctx->addEventListener(runtime::StatusEvent::STATUS, listener);
}

}
