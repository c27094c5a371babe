/*
 * Holds the installed gate in a function-local static that is created open on first use, and
 * guards every read and swap with gateMutex.
 */
#include "ios/LoadGate.h"

#include <mutex>

namespace ios {

namespace {

std::mutex gateMutex;

std::shared_ptr<LoadGate>& installed()
{
    static std::shared_ptr<LoadGate> gate = std::make_shared<LoadGate>();
    return gate;
}

}

std::shared_ptr<LoadGate> LoadGate::current()
{
    std::lock_guard lock(gateMutex);
    return installed();
}

void LoadGate::setCurrent(std::shared_ptr<LoadGate> gate)
{
    std::lock_guard lock(gateMutex);
    // current() hands out shared_ptr copies, so a gate replaced here stays alive for callers that
    // already hold it.
    installed() = gate ? std::move(gate) : std::make_shared<LoadGate>();
}

}
