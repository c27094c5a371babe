#pragma once

#include "runtime/extension/ExtensionContext.h"
#include "runtime/events/StatusEvent.h"

namespace com::air::nativeas {

// The promotion list of more games on the script side: opens the native
// full-screen list and passes every status event to an optional callback.
class UmUPF : public runtime::Object {
public:
    std::string className() const override { return "com.air.nativeas::UmUPF"; }

    // Fails with the null-reference error without a context.
    void construct(const runtime::ExtensionContextPtr& ctx);

    // The callback gets (code, level) of every status event, whatever its code.
    void SetListener(const runtime::FunctionPtr& event);
    // Whether the full-screen list opened. The null-reference error once
    // dispose has unset the context.
    bool GetMoreGame();
    // Unsets the context; the status listener stays registered.
    void dispose();

private:
    void OnStatus(runtime::StatusEvent& e);

    static inline runtime::ExtensionContextPtr extContext;
    runtime::FunctionPtr _listener;
};

}
