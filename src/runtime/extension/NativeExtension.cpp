#include "runtime/extension/NativeExtension.h"

#include "runtime/extension/ContextHandles.h"
#include "runtime/extension/ExtensionContext.h"
#include "runtime/extension/ExtensionRegistry.h"
#include "runtime/player/MainThreadQueue.h"
#include "runtime/extension/NativeCallFrame.h"
#include "runtime/events/StatusEvent.h"

#include <cmath>
#include <string>

using runtime::ContextHandles;
using runtime::NativeCallFrame;
using runtime::Value;

extern "C" {

NativeResult FREGetObjectAsUint32(FREObject object, uint32_t* value)
{
    // Handles live on the thread of the native call that made them, so the
    // thread test comes first: any other thread has no current frame.
    NativeCallFrame* frame = NativeCallFrame::current();
    if (!frame)
        return NATIVE_WRONG_THREAD;
    if (!value)
        return NATIVE_INVALID_ARGUMENT;
    const Value* held = frame->find(object);
    if (!held)
        return NATIVE_BAD_HANDLE;

    if (held->isUint()) {
        *value = held->uintValue();
        return NATIVE_OK;
    }
    if (held->isInt()) {
        if (held->intValue() < 0)
            return NATIVE_TYPE_MISMATCH;
        *value = static_cast<uint32_t>(held->intValue());
        return NATIVE_OK;
    }
    if (held->isNumber()) {
        double number = held->number();
        // NaN fails every comparison and so falls through to the mismatch.
        if (number >= 0 && number <= 4294967295.0 && std::trunc(number) == number) {
            *value = static_cast<uint32_t>(number);
            return NATIVE_OK;
        }
    }
    return NATIVE_TYPE_MISMATCH;
}

NativeResult FRENewObjectFromBool(uint32_t value, FREObject* object)
{
    NativeCallFrame* frame = NativeCallFrame::current();
    if (!frame)
        return NATIVE_WRONG_THREAD;
    if (!object)
        return NATIVE_INVALID_ARGUMENT;
    FREObject handle = frame->add(Value(value != 0));
    if (!handle)
        return NATIVE_INVALID_ARGUMENT;
    *object = handle;
    return NATIVE_OK;
}

NativeResult FREDispatchStatusEventAsync(FREContext ctx, const uint8_t* code, const uint8_t* level)
{
    if (!ctx || !code || !level)
        return NATIVE_INVALID_ARGUMENT;
    auto context = ContextHandles::instance().find(ctx);
    if (context.expired())
        return NATIVE_INVALID_ARGUMENT;

    // The caller's texts may be freed as soon as this returns.
    std::string codeText(reinterpret_cast<const char*>(code));
    std::string levelText(reinterpret_cast<const char*>(level));
    runtime::MainThreadQueue::instance().post([ctx, context = std::move(context), codeText = std::move(codeText),
                                                  levelText = std::move(levelText)]() {
        // The context may have been disposed or released since the event
        // was queued; its events then go nowhere.
        if (!ContextHandles::instance().contains(ctx))
            return;
        auto target = context.lock();
        if (!target)
            return;
        target->dispatchEvent(std::make_shared<runtime::StatusEvent>(runtime::StatusEvent::STATUS, false, false, codeText, levelText));
    });
    return NATIVE_OK;
}

void registerNativeExtension(const char* extensionId, ExtensionInitializerPtr initializer, ExtensionFinalizerPtr finalizer)
{
    if (!extensionId)
        return;
    runtime::ExtensionRegistry::instance().add(extensionId, initializer, finalizer);
}

}
