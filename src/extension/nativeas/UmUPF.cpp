/*
 * Opens the native more-games list through the context shared by all instances and passes every
 * status event, whatever its code, to the stored callback as (code, level). Because the context is
 * shared, dispose unsets it for every instance.
 */
#include "extension/nativeas/UmUPF.h"

namespace com::air::nativeas {

void UmUPF::construct(const runtime::ExtensionContextPtr& ctx)
{
    extContext = ctx;
    runtime::checked(extContext).addEventListener(runtime::StatusEvent::STATUS, runtime::method<&UmUPF::OnStatus>(this));
}

void UmUPF::SetListener(const runtime::FunctionPtr& event)
{
    _listener = event;
}

void UmUPF::OnStatus(runtime::StatusEvent& e)
{
    if (auto listener = _listener)
        listener->call(runtime::Value::null, { runtime::Value(e.code()), runtime::Value(e.level()) });
}

bool UmUPF::GetMoreGame()
{
    auto ctx = extContext;
    return runtime::checked(ctx).call("ShowFeaturedGame").toBoolean();
}

void UmUPF::dispose()
{
    extContext = nullptr;
}

}
