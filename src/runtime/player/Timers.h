#pragma once

#include "runtime/script/Function.h"
#include "runtime/script/Value.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace runtime {

// The script timers: setInterval, setTimeout and their clear functions over
// one process-wide table. Timers never interrupt a frame; the player runs
// the due ones between frames (runDueTimers), in the order they fell due,
// ties in the order they were created. An interval that is overdue by
// several periods catches up, each call in its due order among the others.
// A timer created while the due timers run waits for the next pass.
//
// Delays are in milliseconds on the player's clock. An interval shorter
// than minimumIntervalMs (zero, negative or NaN included) repeats every
// minimumIntervalMs, so that a catch-up always ends; a timeout's delay below
// zero or NaN counts as zero, so it runs at the next pass.
inline constexpr double minimumIntervalMs = 10;

namespace detail {
uint32_t addTimer(const FunctionPtr& function, double ms, std::vector<Value> args, bool repeats);
}

// Calls the function every ms milliseconds with the given arguments until
// clearInterval; returns the timer's id (from 1). A null function makes no
// timer and raises the null-reference error.
template<typename... Args>
uint32_t setInterval(const FunctionPtr& function, double ms, const Args&... args)
{
    return detail::addTimer(function, ms, std::vector<Value> { Value(args)... }, true);
}

// Calls the function once, ms milliseconds from now.
template<typename... Args>
uint32_t setTimeout(const FunctionPtr& function, double ms, const Args&... args)
{
    return detail::addTimer(function, ms, std::vector<Value> { Value(args)... }, false);
}

// Both forget the timer of that id, interval or timeout alike; an unknown
// or already cleared id is ignored. A timer cleared by another timer's call
// in the same pass does not run.
void clearInterval(uint32_t id);
void clearTimeout(uint32_t id);

// One pass over the due timers at the clock's current time; each call runs
// in its own error trap.
void runDueTimers();
// The number of live timers.
size_t timerCount();
// Forgets every timer (a tool that starts a new run).
void clearAllTimers();

}
