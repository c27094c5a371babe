#pragma once

#include "runtime/player/MainThreadQueue.h"

#include <chrono>
#include <thread>

// Runs the main-thread queue, as the player does each frame, until the
// condition holds or the limit has passed; whether it holds.
template<typename Condition>
bool pumpUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(2))
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        runtime::MainThreadQueue::instance().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
