/*
 * Forwards advertisement requests over a class-wide context that construct sets, and does nothing
 * while no context is set.
 */
#include "extension/nativeas/Ad.h"

namespace com::air::nativeas {

void Ad::construct(const runtime::ExtensionContextPtr& ctx)
{
    extCtx = ctx;
}

void Ad::SetAdPosition(int32_t pos)
{
    if (auto ctx = extCtx)
        ctx->call("ad_SetAdPosition", { runtime::Value(pos) });
}

void Ad::showFullAd()
{
    if (auto ctx = extCtx)
        ctx->call("ad_showFullAd");
}

}
