#include "runtime/player/Timers.h"

#include "runtime/player/Clock.h"
#include "runtime/script/ScriptTrap.h"

#include <cmath>
#include <map>

namespace runtime {

namespace {

struct Timer {
    FunctionPtr function;
    std::vector<Value> args;
    double periodMs;
    double dueMs;
    bool repeats;
};

// Keyed by id, so walking the map goes in creation order.
struct TimerTable {
    std::map<uint32_t, Timer> timers;
    uint32_t lastId = 0;
};

TimerTable& table()
{
    static TimerTable instance;
    return instance;
}

}

uint32_t detail::addTimer(const FunctionPtr& function, double ms, std::vector<Value> args, bool repeats)
{
    if (!function)
        throwNullReference();
    double period = std::isnan(ms) ? 0 : ms;
    if (repeats)
        period = std::max(period, minimumIntervalMs);
    else
        period = std::max(period, 0.0);
    auto& t = table();
    uint32_t id = ++t.lastId;
    t.timers.emplace(id, Timer { function, std::move(args), period, Clock::instance().nowMs() + period, repeats });
    return id;
}

void clearInterval(uint32_t id)
{
    table().timers.erase(id);
}

void clearTimeout(uint32_t id)
{
    table().timers.erase(id);
}

void runDueTimers()
{
    auto& t = table();
    const double now = Clock::instance().nowMs();
    // Timers with a higher id were created during this pass and wait.
    const uint32_t newestAtStart = t.lastId;
    for (;;) {
        // The earliest due timer, the older one on a tie. Timer counts are
        // small, so a scan per call is cheaper than keeping a heap in step
        // with clears made by the calls themselves.
        auto next = t.timers.end();
        for (auto it = t.timers.begin(); it != t.timers.end() && it->first <= newestAtStart; ++it) {
            if (it->second.dueMs <= now && (next == t.timers.end() || it->second.dueMs < next->second.dueMs))
                next = it;
        }
        if (next == t.timers.end())
            return;

        // Copy what the call needs: the call may clear this timer or others.
        FunctionPtr function = next->second.function;
        std::vector<Value> args = next->second.args;
        if (next->second.repeats)
            next->second.dueMs += next->second.periodMs;
        else
            t.timers.erase(next);
        runTrapped([&] { function->call(Value(Value::null), std::span<const Value>(args)); });
    }
}

size_t timerCount()
{
    return table().timers.size();
}

void clearAllTimers()
{
    table().timers.clear();
}

}
