// The cost of drawing one frame of the animation-file fixture at the
// phone's 960 by 640 pixels, against a baseline measured in the same run:
// painting the background alone over the same surface.

#include "runtime/player/DocumentFile.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/player/Player.h"
#include "runtime/render/Renderer.h"
#include "runtime/anim/AnimationLoader.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int width = 960;
constexpr int height = 640;

struct Scene {
    std::unique_ptr<runtime::Player> player;
    runtime::Renderer renderer;
};

// The fixture's document on a stage, played a few frames on so that its
// timelines have placed their children.
std::unique_ptr<Scene> loadFixture()
{
    auto loaded = runtime::anim::AnimationLoader::load(TRANDLE_SOURCE_DIR "/tests/runtime/anim/fixture/fixture.anim.json");
    if (!loaded)
        return nullptr;
    const auto& file = loaded.value();
    runtime::PlayerOptions options = runtime::DocumentFile::install(file, runtime::Clock::Mode::Virtual);

    auto scene = std::make_unique<Scene>();
    scene->renderer.setBackground(file.background);
    scene->player = std::make_unique<runtime::Player>(options);
    auto document = std::make_shared<runtime::MovieClip>();
    document->setDefinition(file.document());
    scene->player->setDocument(document, {});
    scene->player->stage()->setScaleMode(runtime::StageScaleMode::EXACT_FIT);
    scene->player->stage()->setAlign(runtime::StageAlign::TOP_LEFT);
    for (int i = 0; i < 10; ++i)
        scene->player->runFrame();
    return scene;
}

void renderLoop(benchmark::State& state, const runtime::Stage& stage, const runtime::Renderer& renderer)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    for (auto _ : state) {
        renderer.render(stage, cr, width, height);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

void BM_BackgroundOnly(benchmark::State& state)
{
    runtime::Stage empty(480, 320);
    runtime::Renderer renderer;
    renderLoop(state, empty, renderer);
}
BENCHMARK(BM_BackgroundOnly)->Unit(benchmark::kMicrosecond);

void BM_FixtureFrame(benchmark::State& state)
{
    auto scene = loadFixture();
    if (!scene) {
        state.SkipWithError("cannot load the animation-file fixture");
        return;
    }
    renderLoop(state, *scene->player->stage(), scene->renderer);
}
BENCHMARK(BM_FixtureFrame)->Unit(benchmark::kMicrosecond);

}
