#pragma once

#include "runtime/extension/ExtensionContext.h"
#include "runtime/events/StatusEvent.h"

namespace com::air::nativeas {

// The on-screen keypad on the script side: shows and hides the native
// keypad and turns its "KeyDownEvent" and "KeyUpEvent" status events into
// key codes for two callbacks.
class VirKeyManager : public runtime::Object {
public:
    std::string className() const override { return "com.air.nativeas::VirKeyManager"; }

    // Fails with the null-reference error without a context.
    void construct(const runtime::ExtensionContextPtr& ctx);

    // Key-up callback first, key-down second; either may be null.
    void SetKeyEventListener(const runtime::FunctionPtr& KeyUp, const runtime::FunctionPtr& KeyDown);
    // Each does nothing without a context. dispose neither removes the
    // status listener nor unsets the context.
    void dispose();
    void ShowVirKeyBoard();
    void HideVirKeyBoard();

private:
    void OnStatus(runtime::StatusEvent& e);

    static inline runtime::ExtensionContextPtr extCtx;
    runtime::FunctionPtr _KeyDownListener;
    runtime::FunctionPtr _KeyUpListener;
};

}
