/*
 * Bridges leaderboard calls to the extension context and passes its "GameCenter" status events on
 * to registered callbacks. construct must come first: it stores the context, creates the callback
 * array and subscribes onStatus. register_ remembers a default board name and adds each callback
 * once, and commitScore and showLeaderboard fall back to that default board. dispose notifies the
 * native side, unsubscribes and drops the context.
 */
#include "extension/nativeas/GameCenter.h"

#include "runtime/script/Log.h"

namespace com::air::nativeas {

using runtime::Value;

namespace {

// Script equality of two callbacks: both unset, or the same function (a
// method closure of the same object and method counts as the same).
bool sameCallback(const runtime::FunctionPtr& a, const runtime::FunctionPtr& b)
{
    // Two unset callbacks count as equal; one unset and one set do not.
    if (!a || !b)
        return !a && !b;
    return a->sameAs(*b);
}

}

void GameCenter::construct(const runtime::ExtensionContextPtr& ctx)
{
    runtime::trace("GameCenter Constructor");
    extContext = ctx;
    onEventGroup = std::make_shared<runtime::Array>();
    runtime::checked(extContext).addEventListener(runtime::StatusEvent::STATUS, runtime::method<&GameCenter::onStatus>(this));
}

bool GameCenter::register_(const std::optional<std::string>& scoreBoard, const runtime::FunctionPtr& onEventFun)
{
    runtime::trace("GameCenter register ");
    // The board name is overwritten even when the callback is a duplicate, so the latest call sets
    // the default.
    mScoreBoardName = scoreBoard;
    runtime::trace("register old counter: " + std::to_string(onEventGroup->length()));
    for (uint32_t i = 0; i < onEventGroup->length(); ++i) {
        onEvent = onEventGroup->get(i).asFunction();
        if (sameCallback(onEvent, onEventFun)) {
            runtime::trace("already has registered!");
            return true;
        }
    }
    // A callback already present is not added again, so each one is called once per event.
    onEventGroup->push(Value(onEventFun));
    return true;
}

void GameCenter::login()
{
    runtime::trace("GameCenter login");
    auto ctx = extContext;
    runtime::checked(ctx).call("GC_login");
}

std::optional<std::string> GameCenter::boardName(const std::optional<std::string>& scoreBoard) const
{
    // A board passed in wins over the default; after register_("weekly", f), commitScore(10,
    // nullopt) sends "weekly".
    return scoreBoard ? scoreBoard : mScoreBoardName;
}

void GameCenter::commitScore(uint32_t score, const std::optional<std::string>& scoreBoard)
{
    runtime::trace("GameCenter commitScore");
    // A zero score is never sent.
    if (score == 0)
        return;
    auto board = boardName(scoreBoard);
    auto ctx = extContext;
    // With no board at all, the native call receives only the score.
    if (board)
        runtime::checked(ctx).call("GC_commitScore", { Value(score), Value(*board) });
    else
        runtime::checked(ctx).call("GC_commitScore", { Value(score) });
}

bool GameCenter::showLeaderboard(const std::optional<std::string>& scoreBoard)
{
    runtime::trace("GameCenter showLeaderboard");
    auto board = boardName(scoreBoard);
    auto ctx = extContext;
    Value result = board ? runtime::checked(ctx).call("GC_showLeaderboard", { Value(*board) })
                         : runtime::checked(ctx).call("GC_showLeaderboard");
    return result.toBoolean();
}

void GameCenter::dispose()
{
    runtime::trace("GameCenter dispose");
    auto ctx = extContext;
    runtime::checked(ctx).call("GC_dispose");
    ctx->removeEventListener(runtime::StatusEvent::STATUS, runtime::method<&GameCenter::onStatus>(this));
    extContext = nullptr;
}

void GameCenter::onStatus(runtime::StatusEvent& e)
{
    // Status events with other codes are ignored here.
    if (e.code() != "GameCenter")
        return;
    // The count is read again before each turn, so a callback registered by
    // an earlier one is called in the same pass.
    for (uint32_t i = 0; i < onEventGroup->length(); ++i) {
        onEvent = onEventGroup->get(i).asFunction();
        if (!onEvent)
            continue;
        // Each callback gets its own message object, carrying the event level as "msg".
        auto message = std::make_shared<runtime::Object>();
        message->setProperty("msg", Value(e.level()));
        // A callback may register another one and so replace onEvent.
        auto callback = onEvent;
        callback->call(Value::null, { Value(message) });
    }
}

}
