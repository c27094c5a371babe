// The tween engine against tweeny, a plain header-only C++ tween library,
// on the same work in the same process: tweens of x on display objects
// from their current value to an end value with a quadratic ease-out, the
// eased value written into the object's x at every frame.
//
// TweenStep/N: N running tweens, a few frames per iteration. The engine's
// frame is its ENTER_FRAME pass (the driver, the root timelines and every
// tween); tweeny's is a loop that steps each tween by one frame and writes
// its value. Each side's frames are timed as one block, so that a frame of
// few tweens is not mostly the clock's reading; the engine's block also
// moves the player's clock on each frame, which a third block measures
// alone and takes off. The sides run in alternating order, so both see the
// same cache and the same noise. Counters: each side's time per tween step
// and their ratio, and the engine's heap allocations per frame.
//
// TweenLifecycle/N: each iteration makes N tweens of two frames and runs
// them to their end. A tween calls a callback when it completes and then
// leaves the engine (tweeny's leaves its list). Counters: per tween, the
// cost of making it with its first frame, of its last frame, the ratio of
// the sums, and the engine's heap allocations (its settings object's
// included).
//
// Each timed block has the clock's own cost taken off (timerOverhead).
//
// Run with repetitions to get the spread of the ratios:
//     bench_TweenVsTweenyBench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "AllocationCounter.h"

#include "motion/Tween.h"
#include "runtime/display/EnterFrame.h"
#include "runtime/display/Shape.h"
#include "runtime/player/Clock.h"
#include "runtime/script/Function.h"

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Tweeny = tweeny::tween<double>;

constexpr double frameRate = 30;
constexpr double endX = 400;
// Long enough that no tween finishes during a step run: the engine's in
// seconds, tweeny's in frames (its durations are 16-bit).
constexpr double longSeconds = 1e6;
constexpr uint16_t longFrames = 60000;
// Frames timed as one block by TweenStep: a block of one tween's frames
// lasts about as long as several clock readings. The sides' frames in a
// run stay below tweeny's duration.
size_t framesPerBlock(size_t count)
{
    return count < 100 ? 32 : count < 10000 ? 4 : 1;
}
// Two frames: the first renders the tween part way, the second ends it.
constexpr double shortSeconds = 1.5 / frameRate;
constexpr uint16_t shortFrames = 2;

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void engineFrame()
{
    runtime::Clock::instance().advanceFrame(frameRate);
    runtime::EnterFrame::instance().dispatch();
}

Tweeny tweenyOf(double from, uint16_t frames)
{
    return tweeny::from(from).to(endX).during(frames).via(tweeny::easing::quadraticOut);
}

std::vector<std::shared_ptr<runtime::Shape>> makeTargets(size_t count)
{
    std::vector<std::shared_ptr<runtime::Shape>> targets;
    targets.reserve(count);
    for (size_t i = 0; i < count; ++i)
        targets.push_back(std::make_shared<runtime::Shape>());
    return targets;
}

// What one timed block costs with nothing in it: the reading of the clock
// at its two ends. It is taken off every block, both sides alike, so that
// a frame of one tween is not mostly clock reading.
double timerOverhead()
{
    static const double overhead = [] {
        double least = 1;
        for (int i = 0; i < 10000; ++i) {
            auto t0 = Clock::now();
            auto t1 = Clock::now();
            least = std::min(least, seconds(t1 - t0));
        }
        return least;
    }();
    return overhead;
}

double minimum(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

void TweenStep(benchmark::State& state)
{
    const auto count = static_cast<size_t>(state.range(0));
    auto engineTargets = makeTargets(count);
    auto tweenyTargets = makeTargets(count);
    for (auto& target : engineTargets) {
        auto vars = std::make_shared<runtime::Object>();
        vars->setProperty("x", endX);
        motion::Tween::to(target, longSeconds, vars);
    }
    std::vector<Tweeny> tweens;
    tweens.reserve(count);
    for (auto& target : tweenyTargets)
        tweens.push_back(tweenyOf(target->x(), longFrames));
    // Every engine tween builds its property list at its first render; both
    // sides are measured from the frame after.
    engineFrame();
    engineFrame();

    auto tweenyFrame = [&] {
        for (size_t i = 0; i < count; ++i)
            tweenyTargets[i]->setX(tweens[i].step(int32_t { 1 }));
        benchmark::ClobberMemory();
    };

    const double overhead = timerOverhead();
    const size_t frames = framesPerBlock(count);
    double engine = 0;
    double clock = 0;
    double plain = 0;
    uint64_t allocations = 0;
    bool engineFirst = true;
    for (auto _ : state) {
        auto runEngine = [&] {
            uint64_t before = bench::allocations();
            auto t0 = Clock::now();
            for (size_t f = 0; f < frames; ++f) {
                runtime::Clock::instance().advanceFrame(frameRate);
                runtime::EnterFrame::instance().dispatch();
            }
            auto t1 = Clock::now();
            allocations += bench::allocations() - before;
            engine += seconds(t1 - t0) - overhead;
            t0 = Clock::now();
            for (size_t f = 0; f < frames; ++f)
                runtime::Clock::instance().advanceFrame(frameRate);
            clock += seconds(Clock::now() - t0) - overhead;
        };
        auto runTweeny = [&] {
            auto t0 = Clock::now();
            for (size_t f = 0; f < frames; ++f)
                tweenyFrame();
            plain += seconds(Clock::now() - t0) - overhead;
        };
        if (engineFirst) {
            runEngine();
            runTweeny();
        } else {
            runTweeny();
            runEngine();
        }
        engineFirst = !engineFirst;
    }
    engine -= clock;

    const double frameCount = static_cast<double>(state.iterations()) * static_cast<double>(frames);
    const double steps = frameCount * static_cast<double>(count);
    state.counters["engine_ns"] = engine / steps * 1e9;
    state.counters["tweeny_ns"] = plain / steps * 1e9;
    state.counters["ratio"] = plain > 0 ? engine / plain : 0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frameCount;

    for (auto& target : engineTargets)
        motion::Tween::killTweensOf(target);
}

void TweenLifecycle(benchmark::State& state)
{
    const auto count = static_cast<size_t>(state.range(0));
    auto engineTargets = makeTargets(count);
    auto tweenyTargets = makeTargets(count);
    size_t engineCompleted = 0;
    size_t tweenyCompleted = 0;
    auto onComplete = runtime::closure([&engineCompleted] { ++engineCompleted; });
    std::function<void()> tweenyComplete = [&tweenyCompleted] { ++tweenyCompleted; };

    struct Running {
        Tweeny tween;
        runtime::Shape* target;
        const std::function<void()>* onComplete;
    };
    std::vector<Running> running;
    running.reserve(count);
    // A tweeny frame: every running tween steps and writes its value; one
    // that reached its end calls back and leaves the list.
    auto tweenyFrame = [&] {
        for (size_t i = 0; i < running.size();) {
            Running& r = running[i];
            r.target->setX(r.tween.step(int32_t { 1 }));
            if (r.tween.progress() >= 1) {
                (*r.onComplete)();
                r = std::move(running.back());
                running.pop_back();
            } else {
                ++i;
            }
        }
        benchmark::ClobberMemory();
    };

    const double overhead = timerOverhead();
    // The engine starts its clocks with its first tween: start it first.
    motion::Tween::delayedCall(0, runtime::closure([] { }));
    engineFrame();

    double engineStart = 0, engineEnd = 0, tweenyStart = 0, tweenyEnd = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        for (auto& target : engineTargets)
            target->setX(0);
        for (auto& target : tweenyTargets)
            target->setX(0);

        // Made, then their first frame.
        runtime::Clock::instance().advanceFrame(frameRate);
        uint64_t allocationsBefore = bench::allocations();
        auto t0 = Clock::now();
        for (auto& target : engineTargets) {
            // An object literal: its size is known when it is made.
            auto vars = std::make_shared<runtime::Object>();
            vars->reserveProperties(2);
            vars->setProperty("x", endX);
            vars->setProperty("onComplete", runtime::Value(onComplete));
            motion::Tween::to(target, shortSeconds, std::move(vars));
        }
        runtime::EnterFrame::instance().dispatch();
        auto t1 = Clock::now();
        allocations += bench::allocations() - allocationsBefore;
        for (auto& target : tweenyTargets)
            running.push_back({ tweenyOf(target->x(), shortFrames), target.get(), &tweenyComplete });
        tweenyFrame();
        auto t2 = Clock::now();

        // Their last frame, then a frame with none left.
        runtime::Clock::instance().advanceFrame(frameRate);
        allocationsBefore = bench::allocations();
        auto t3 = Clock::now();
        runtime::EnterFrame::instance().dispatch();
        auto t4 = Clock::now();
        allocations += bench::allocations() - allocationsBefore;
        tweenyFrame();
        auto t5 = Clock::now();

        engineStart += seconds(t1 - t0) - overhead;
        tweenyStart += seconds(t2 - t1) - overhead;
        engineEnd += seconds(t4 - t3) - overhead;
        tweenyEnd += seconds(t5 - t4) - overhead;
    }
    if (engineCompleted != tweenyCompleted || !running.empty())
        state.SkipWithError("the two sides did not complete the same tweens");

    const double tweens = static_cast<double>(state.iterations()) * static_cast<double>(count);
    state.counters["engine_make_ns"] = engineStart / tweens * 1e9;
    state.counters["engine_end_ns"] = engineEnd / tweens * 1e9;
    state.counters["tweeny_make_ns"] = tweenyStart / tweens * 1e9;
    state.counters["tweeny_end_ns"] = tweenyEnd / tweens * 1e9;
    const double tweenyTotal = tweenyStart + tweenyEnd;
    state.counters["ratio"] = tweenyTotal > 0 ? (engineStart + engineEnd) / tweenyTotal : 0;
    state.counters["engine_allocs"] = static_cast<double>(allocations) / tweens;
}

}

BENCHMARK(TweenStep)->Arg(1)->Arg(100)->Iterations(1500)->ComputeStatistics("min", minimum)->Unit(benchmark::kMicrosecond);
BENCHMARK(TweenStep)->Arg(10000)->Iterations(600)->ComputeStatistics("min", minimum)->Unit(benchmark::kMicrosecond);
BENCHMARK(TweenLifecycle)->Arg(100)->Iterations(2000)->ComputeStatistics("min", minimum)->Unit(benchmark::kMicrosecond);
