// The per-frame cost of the tween engine's driver with 1, 100 and 10,000
// running tweens of x on display objects, against the floor: a plain loop
// that writes the same values to the same objects, measured in the same
// frames. Each iteration is one frame: the virtual clock moves on by one
// frame at 30 fps, the engine's ENTER_FRAME pass runs (timed), then the
// plain loop runs (timed). The benchmark's time is the engine's; the counters give the
// floor, their ratio and the heap allocations per engine frame, counted by
// replacing the global operator new in this binary.

#include "AllocationCounter.h"

#include "motion/Tween.h"
#include "runtime/player/Clock.h"
#include "runtime/display/EnterFrame.h"
#include "runtime/display/Shape.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Long enough that no tween finishes during a run.
constexpr double tweenSeconds = 1e6;
constexpr double endX = 400;

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void nextFrame()
{
    runtime::Clock::instance().advanceFrame(30);
    runtime::EnterFrame::instance().dispatch();
}

void DriverFrame(benchmark::State& state)
{
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<std::shared_ptr<runtime::Shape>> targets;
    targets.reserve(count);
    motion::TweenPtr first;
    for (size_t i = 0; i < count; ++i) {
        auto target = std::make_shared<runtime::Shape>();
        auto vars = std::make_shared<runtime::Object>();
        vars->setProperty("x", endX);
        auto tween = motion::Tween::to(target, tweenSeconds, vars);
        if (!first)
            first = tween;
        targets.push_back(std::move(target));
    }
    // Every tween builds its property list at its first render; measure
    // from the frame after.
    nextFrame();
    nextFrame();
    const double startTime = first->cachedStartTime;

    double engine = 0;
    double floor = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        runtime::Clock::instance().advanceFrame(30);

        uint64_t allocationsBefore = bench::allocations();
        auto t0 = Clock::now();
        runtime::EnterFrame::instance().dispatch();
        auto t1 = Clock::now();
        allocations += bench::allocations() - allocationsBefore;

        // The floor: the same eased values written to the same objects. All
        // tweens started together, so they share one local time.
        double local = runtime::getTimer() * 0.001 - motion::Tween::rootTimeline->cachedStartTime - startTime;
        double q = 1 - local / tweenSeconds;
        double ratio = 1 - q * q;
        auto t2 = Clock::now();
        for (auto& target : targets)
            target->setX(ratio * endX);
        benchmark::ClobberMemory();
        auto t3 = Clock::now();

        engine += seconds(t1 - t0);
        floor += seconds(t3 - t2);
        state.SetIterationTime(seconds(t1 - t0));
    }

    const double frames = static_cast<double>(state.iterations());
    state.counters["engine_ns"] = engine / frames * 1e9;
    state.counters["floor_ns"] = floor / frames * 1e9;
    state.counters["ratio"] = floor > 0 ? engine / floor : 0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["tweens"] = static_cast<double>(count);

    for (auto& target : targets)
        motion::Tween::killTweensOf(target);
}

}

// Fixed frame counts: each run sets up its tweens once, and 10,000 tweens
// take a moment to register. Every count crosses the registry's pruning
// frame (each 60th) many times.
BENCHMARK(DriverFrame)->Arg(1)->Arg(100)->Iterations(6000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(DriverFrame)->Arg(10000)->Iterations(600)->UseManualTime()->Unit(benchmark::kMicrosecond);
