// The per-frame ENTER_FRAME pass: its cost per listening object against
// calling the same methods directly, and the allocations it makes once
// warmed up (the counter allocs_per_frame must stay 0).

#include "AllocationCounter.h"

#include "runtime/display/EnterFrame.h"
#include "runtime/display/Shape.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace runtime;

namespace {

// A walking figure: its own per-frame method moves it.
struct Figure : Shape {
    void walk(Event&) { setX(x() + 1.5); }
};

std::vector<std::shared_ptr<Figure>> figures(int count)
{
    std::vector<std::shared_ptr<Figure>> list;
    for (int i = 0; i < count; ++i)
        list.push_back(std::make_shared<Figure>());
    return list;
}

void BM_DirectCalls(benchmark::State& state)
{
    auto list = figures(static_cast<int>(state.range(0)));
    Event event(Event::ENTER_FRAME);
    for (auto _ : state) {
        for (auto& figure : list)
            figure->walk(event);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_EnterFramePass(benchmark::State& state)
{
    auto list = figures(static_cast<int>(state.range(0)));
    for (auto& figure : list)
        figure->addEventListener(Event::ENTER_FRAME, method<&Figure::walk>(figure));
    // The tween engine's driver: a class function, weakly registered on a
    // shape that is not on the display list.
    auto driver = std::make_shared<Shape>();
    driver->addEventListener(Event::ENTER_FRAME, closure([] { }), false, 0, true);
    EnterFrame::instance().dispatch();

    uint64_t before = bench::allocations();
    for (auto _ : state)
        EnterFrame::instance().dispatch();
    uint64_t made = bench::allocations() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));

    for (auto& figure : list)
        figure->removeEventListener(Event::ENTER_FRAME, method<&Figure::walk>(figure));
}

}

BENCHMARK(BM_DirectCalls)->Arg(1)->Arg(40)->Arg(1000);
BENCHMARK(BM_EnterFramePass)->Arg(1)->Arg(40)->Arg(1000);
