/*
 * Turns the native keypad's key status events into integer key codes for the two stored callbacks.
 * Show, hide and dispose go to the context shared by all instances, and only while that context is
 * set.
 */
#include "extension/nativeas/VirKeyManager.h"

namespace com::air::nativeas {

void VirKeyManager::construct(const runtime::ExtensionContextPtr& ctx)
{
    extCtx = ctx;
    runtime::checked(extCtx).addEventListener(runtime::StatusEvent::STATUS, runtime::method<&VirKeyManager::OnStatus>(this));
}

void VirKeyManager::SetKeyEventListener(const runtime::FunctionPtr& KeyUp, const runtime::FunctionPtr& KeyDown)
{
    _KeyUpListener = KeyUp;
    _KeyDownListener = KeyDown;
}

void VirKeyManager::OnStatus(runtime::StatusEvent& e)
{
    // A down or up event picks its own callback. Any other code, or an unset callback, ends the
    // handler before the level is parsed.
    runtime::FunctionPtr listener;
    if (e.code() == "KeyDownEvent")
        listener = _KeyDownListener;
    else if (e.code() == "KeyUpEvent")
        listener = _KeyUpListener;
    else
        return;
    if (!listener)
        return;
    // Decimal text gives its value; text that is no number gives 0.
    int32_t keyCode = runtime::Value(e.level()).toInt();
    listener->call(runtime::Value::null, { runtime::Value(keyCode) });
}

void VirKeyManager::dispose()
{
    // The static pointer is read once into a local, so the null check and the call use the same
    // context.
    if (auto ctx = extCtx)
        ctx->call("vk_Dispose");
}

void VirKeyManager::ShowVirKeyBoard()
{
    if (auto ctx = extCtx)
        ctx->call("vk_ShowVirKeyBoard");
}

void VirKeyManager::HideVirKeyBoard()
{
    if (auto ctx = extCtx)
        ctx->call("vk_HideVirKeyBoard");
}

}
