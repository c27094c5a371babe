#pragma once

#include "runtime/script/Array.h"
#include "runtime/extension/ExtensionContext.h"
#include "runtime/events/StatusEvent.h"

#include <optional>
#include <string>

namespace com::air::nativeas {

// The leaderboard on the script side: signs in, submits scores, shows the
// leaderboard and passes "GameCenter" status events to the callbacks
// registered with it. A board name, when one is known, goes with the
// score and with the leaderboard request.
class GameCenter : public runtime::Object {
public:
    std::string className() const override { return "com.air.nativeas::GameCenter"; }

    // Fails with the null-reference error without a context.
    void construct(const runtime::ExtensionContextPtr& ctx);

    // The script method `register`, renamed only because the word is
    // reserved in C++. Stores the default board name (also clearing it when
    // none is given) and adds the callback unless it is there already.
    // Always true.
    bool register_(const std::optional<std::string>& scoreBoard = std::nullopt,
                   const runtime::FunctionPtr& onEventFun = nullptr);
    void login();
    // A score of 0 is not submitted.
    void commitScore(uint32_t score = 0, const std::optional<std::string>& scoreBoard = std::nullopt);
    // The native answer as a Boolean.
    bool showLeaderboard(const std::optional<std::string>& scoreBoard = std::nullopt);
    // Calls "GC_dispose", removes the status listener and unsets the
    // class-level context, after which every call fails with the
    // null-reference error.
    void dispose();

private:
    void onStatus(runtime::StatusEvent& e);
    // The board name a call carries: its own, else the registered one.
    std::optional<std::string> boardName(const std::optional<std::string>& scoreBoard) const;

    static inline runtime::ExtensionContextPtr extContext;
    std::optional<std::string> mScoreBoardName;
    runtime::FunctionPtr onEvent;
    runtime::ArrayPtr onEventGroup;
};

}
