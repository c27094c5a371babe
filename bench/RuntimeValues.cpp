// Costs of the runtime's core values: calling a Function (call and apply
// must not allocate) and Dictionary lookups (constant time as the
// Dictionary grows). Each group has a baseline measured in the same run:
// a plain std::function call, and a std::unordered_map keyed by pointer.

#include "AllocationCounter.h"

#include "runtime/script/Array.h"
#include "runtime/script/Dictionary.h"
#include "runtime/script/Function.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <unordered_map>

using namespace runtime;

namespace {
// Reports allocations since before, per iteration: none across 1,000,000 iterations gives 0, and
// one per call gives 1. Anything allocated between before and the end of the loop counts.
void reportAllocations(benchmark::State& state, uint64_t before)
{
    state.counters["allocs_per_call"] = benchmark::Counter(
        static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations()));
}

void BM_Baseline_StdFunctionCall(benchmark::State& state)
{
    double total = 0;
    std::function<double(double, double)> f = [&](double a, double b) { return a + b; };
    // Read after f is built, so only what the calls themselves allocate is counted.
    uint64_t before = bench::allocations();
    for (auto _ : state) {
        total = f(total, 1.5);
        benchmark::DoNotOptimize(total);
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_Baseline_StdFunctionCall);

void BM_FunctionCall(benchmark::State& state)
{
    // The lambda indexes args[0] and args[1] unchecked, so every call must pass at least two
    // arguments.
    auto f = closure([](const Value&, std::span<const Value> args) -> Value {
        return args[0].toNumber() + args[1].toNumber();
    });
    Value receiver = Value::null;
    Value total = 0.0;
    uint64_t before = bench::allocations();
    for (auto _ : state) {
        // The arguments live on the stack for one iteration only; the span handed to call points
        // at them and must not be kept past it.
        Value args[] = { total, 1.5 };
        total = f->call(receiver, std::span<const Value>(args));
        benchmark::DoNotOptimize(total);
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_FunctionCall);

void BM_FunctionApply(benchmark::State& state)
{
    auto f = closure([](const Value&, std::span<const Value> args) -> Value {
        return args[0].toNumber() + args[1].toNumber();
    });
    // A long text among the arguments: apply must pass it without copying.
    auto params = Array::of({ 2.5, 1.5, "a text longer than a short string buffer holds" });
    uint64_t before = bench::allocations();
    for (auto _ : state) {
        // The lambda reads only the first two of params' three values, so the long text is never
        // converted.
        Value result = f->apply(Value::null, params);
        benchmark::DoNotOptimize(result);
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_FunctionApply);

struct Listener : Object {
    int count = 0;
    void onEvent(Object&) { ++count; }
};

void BM_BoundMethodCall(benchmark::State& state)
{
    auto listener = std::make_shared<Listener>();
    auto f = method<&Listener::onEvent>(listener);
    Value event = std::make_shared<Object>();
    uint64_t before = bench::allocations();
    for (auto _ : state)
        f->call(Value::null, { event });
    reportAllocations(state, before);
    // Read after the loop so the count, bumped by each call, stays observable and the calls are
    // not dropped.
    benchmark::DoNotOptimize(listener->count);
}
BENCHMARK(BM_BoundMethodCall);

void BM_Baseline_UnorderedMapLookup(benchmark::State& state)
{
    // The objects stay alive in keys for the whole run; a freed object's address could be reused
    // by the next make_shared, and the map would then hold fewer entries than range(0).
    std::vector<ObjectPtr> keys;
    std::unordered_map<const void*, int> map;
    for (int64_t i = 0; i < state.range(0); ++i) {
        keys.push_back(std::make_shared<Object>());
        map[keys.back().get()] = static_cast<int>(i);
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.find(keys[i].get()));
        // Cycles through every key in turn: with 16 keys, i runs 0 to 15 and back to 0, so each
        // lookup finds a present key.
        i = (i + 1) % keys.size();
    }
}
BENCHMARK(BM_Baseline_UnorderedMapLookup)->Arg(16)->Arg(4096);

void BM_DictionaryGetObjectKey(benchmark::State& state)
{
    // As in the baseline, the Values keep every key object alive, so no address is reused while
    // keys are added.
    std::vector<Value> keys;
    Dictionary dict;
    for (int64_t i = 0; i < state.range(0); ++i) {
        keys.push_back(std::make_shared<Object>());
        dict.set(keys.back(), static_cast<int32_t>(i));
    }
    size_t i = 0;
    for (auto _ : state) {
        Value v = dict.get(keys[i]);
        benchmark::DoNotOptimize(v);
        i = (i + 1) % keys.size();
    }
}
// With 16 and 4,096 keys, constant-time lookup shows as about the same time per iteration at both
// sizes.
BENCHMARK(BM_DictionaryGetObjectKey)->Arg(16)->Arg(4096);

void BM_DictionarySetRemove(benchmark::State& state)
{
    std::vector<Value> keys;
    Dictionary dict;
    for (int64_t i = 0; i < state.range(0); ++i) {
        keys.push_back(std::make_shared<Object>());
        dict.set(keys.back(), static_cast<int32_t>(i));
    }
    size_t i = 0;
    for (auto _ : state) {
        // Removing and re-adding the same key keeps the entry count at range(0), so every
        // iteration runs at the size the argument gives.
        dict.remove(keys[i]);
        dict.set(keys[i], 1);
        i = (i + 1) % keys.size();
    }
}
BENCHMARK(BM_DictionarySetRemove)->Arg(16)->Arg(4096);
}
