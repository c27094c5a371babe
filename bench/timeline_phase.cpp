// The timeline phase at the game's scale: a document holding walking
// figures whose walk cycles place and remove pieces with motion between
// keys. The baseline walks the same display list and touches every clip,
// the least any per-frame pass over the list costs.

#include "runtime/timeline/Library.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/display/Stage.h"

#include <benchmark/benchmark.h>

using namespace runtime;

namespace {

std::shared_ptr<Stage> buildStage(int figures)
{
    auto& library = Library::current();
    library.clear();
    auto piece = std::make_shared<SymbolDefinition>();
    piece->id = "piece";
    piece->kind = SymbolDefinition::Kind::Shape;
    piece->setGraphics(std::make_shared<Graphics>());
    library.add(piece);

    // A 20-frame walk cycle: one piece that moves over the whole cycle and
    // three that come and go.
    auto walk = std::make_shared<SymbolDefinition>();
    walk->id = "walk";
    walk->editClip().frameCount = 20;
    for (int i = 0; i < 4; ++i) {
        Placement p;
        p.symbol = "piece";
        p.depth = i;
        p.firstFrame = i == 0 ? 1 : 1 + i * 5;
        p.lastFrame = i == 0 ? 20 : 4 + i * 5;
        PlacementKey from;
        from.frame = p.firstFrame;
        from.motion = true;
        PlacementKey to;
        to.frame = p.lastFrame;
        to.matrix.tx = 10;
        p.keys = { from, to };
        walk->editClip().placements.push_back(p);
    }
    library.add(walk);

    auto stage = std::make_shared<Stage>();
    auto document = std::make_shared<MovieClip>();
    document->stop();
    stage->addChild(document);
    for (int i = 0; i < figures; ++i) {
        auto figure = std::make_shared<MovieClip>();
        figure->setDefinition(walk);
        document->addChild(figure);
    }
    MovieClip::runTimelinePhase(*stage); // the first frames' scripts
    return stage;
}

void visit(const DisplayObjectContainer& container, int& clips)
{
    for (auto& child : container.children()) {
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get())) {
            if (dynamic_cast<MovieClip*>(c))
                ++clips;
            visit(*c, clips);
        }
    }
}

void BM_TimelinePhase(benchmark::State& state)
{
    auto stage = buildStage(static_cast<int>(state.range(0)));
    for (auto _ : state)
        MovieClip::runTimelinePhase(*stage);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DisplayListWalkBaseline(benchmark::State& state)
{
    auto stage = buildStage(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int clips = 0;
        visit(*stage, clips);
        benchmark::DoNotOptimize(clips);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}

BENCHMARK(BM_DisplayListWalkBaseline)->Arg(30)->Arg(300);
BENCHMARK(BM_TimelinePhase)->Arg(30)->Arg(300);
