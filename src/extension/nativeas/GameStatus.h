#pragma once

#include "runtime/extension/ExtensionContext.h"
#include "runtime/events/StatusEvent.h"

namespace com::air::nativeas {

// Pause and resume notices on the script side: passes the level of each
// "GameStatus" status event to its callback. It calls no native function
// and has no dispose.
class GameStatus : public runtime::Object {
public:
    static constexpr const char* GAMESTATUS_PAUSE = "Pause";
    static constexpr const char* GAMESTATUS_RESUME = "Resume";

    std::string className() const override { return "com.air.nativeas::GameStatus"; }

    // Fails with the null-reference error without a context.
    void construct(const runtime::ExtensionContextPtr& ctx);

    void SetListenGameStatus(const runtime::FunctionPtr& listen);

private:
    void OnStatus(runtime::StatusEvent& e);

    static inline runtime::ExtensionContextPtr extCtx;
    runtime::FunctionPtr listenGameStatus;
};

}
