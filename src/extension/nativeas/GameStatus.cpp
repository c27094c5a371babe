/*
 * Registers the object on the extension context shared by all instances, then hands the level of
 * each "GameStatus" status event to the stored callback when one is set.
 */
#include "extension/nativeas/GameStatus.h"

namespace com::air::nativeas {

void GameStatus::construct(const runtime::ExtensionContextPtr& ctx)
{
    extCtx = ctx;
    runtime::checked(extCtx).addEventListener(runtime::StatusEvent::STATUS, runtime::method<&GameStatus::OnStatus>(this));
}

void GameStatus::SetListenGameStatus(const runtime::FunctionPtr& listen)
{
    listenGameStatus = listen;
}

void GameStatus::OnStatus(runtime::StatusEvent& e)
{
    if (e.code() != "GameStatus")
        return;
    if (auto listen = listenGameStatus)
        listen->call(runtime::Value::null, { runtime::Value(e.level()) });
}

}
