/*
 * Builds pause and resume notifiers. The first one made is kept as the process-wide singleton, and
 * each notifier queues its status events on its own context.
 */
#include "extension/native/Extensions/GameStatus.h"

namespace native {

std::shared_ptr<GameStatus> GameStatus::initWithFREObject(FREContext context)
{
    // The constructor is private, so make_shared cannot reach it and plain new is used.
    std::shared_ptr<GameStatus> status(new GameStatus(context));
    // Later notifiers are returned to their caller but never become the singleton.
    if (!_instance)
        _instance = status;
    return status;
}

void GameStatus::Pause()
{
    // A context that is gone drops the notice; nothing to report.
    FREDispatchStatusEventAsync(_mFre, reinterpret_cast<const uint8_t*>("GameStatus"), reinterpret_cast<const uint8_t*>("Pause"));
}

void GameStatus::Resume()
{
    FREDispatchStatusEventAsync(_mFre, reinterpret_cast<const uint8_t*>("GameStatus"), reinterpret_cast<const uint8_t*>("Resume"));
}

GameStatus* GameStatus::Instance()
{
    return _instance.get();
}

void GameStatus::Release()
{
    _instance = nullptr;
}

}
