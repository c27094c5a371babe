// The cost of drawing one frame of the animation-file fixture at the
// phone's 960 by 640 pixels, against a baseline measured in the same run:
// painting the background alone over the same surface.
//
// The whole-game benchmarks play one winning game on the game's own
// animation file through the autoplay driver and draw every frame of it at
// 960 by 640, with the native views over the stage. Each frame's figures
// are set against that frame's floor: cairo replaying the frame's own
// drawing, recorded beforehand, onto a surface of the same size.

#include "runtime/player/DocumentFile.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/player/Player.h"
#include "runtime/render/Renderer.h"
#include "runtime/anim/AnimationLoader.h"
#include "runtime/script/Log.h"

#include "AutoPlayer.h"
#include "app/GameSession.h"
#include "game/GameClasses.h"
#include "support/AdSettingsForTests.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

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


// One winning game on the game's animation file, with the native views
// over the stage, in settings and data folders of its own; the callback
// runs after each frame's scripts, where the window would draw.
bool playWholeGame(const std::function<void(const runtime::Stage&, runtime::Renderer&, uint64_t frame)>& eachFrame)
{
    TempFolder home;
    std::filesystem::create_directories(home.path() / "config");
    std::filesystem::create_directories(home.path() / "data");
    ::setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
    ad_settings_for_tests::useFullScreenFailing();
    runtime::setLogSink([](std::string_view) { });
    GameClasses::registerAll();

    app::Options options;
    options.mode = app::Options::Mode::Headless;
    options.anim = TRANDLE_SOURCE_DIR "/assets/trandle.anim.json";
    options.seed = 1;
    bool won = false;
    {
        auto started = app::GameSession::start(options, runtime::Clock::Mode::Virtual);
        if (started) {
            auto& session = started.value();
            runtime::Player& player = session->player();
            runtime::Renderer& renderer = session->renderer();
            player.setRenderCallback([&](runtime::Stage& stage) { eachFrame(stage, renderer, player.frameCount()); });
            autoplay::GameDriver driver(player);
            autoplay::AutoPlayer autoPlayer(driver);
            auto result = autoPlayer.play(autoplay::AutoPlayer::Goal::Win);
            won = result.reachedResult && !result.gameOver;
            player.setRenderCallback({});
        }
    }
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");
    return won;
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A frame's drawing time and that of its floor, in milliseconds: the
// fastest run of each.
struct FrameTimes {
    double live = 0;
    double floor = 0;
    int runs = 0;
};

// Times a frame drawn whole against its floor: the same frame's drawing
// recorded once, then replayed onto a surface like the one it is drawn on.
// The runs of the two alternate, so that a spell of load on the shared
// machine slows both alike rather than one of them; more runs can be added
// for a frame whose figures matter.
class FrameTimer {
public:
    FrameTimer(const runtime::Stage& stage, const runtime::Renderer& renderer, cairo_t* live, cairo_t* replay)
        : m_stage(stage)
        , m_renderer(renderer)
        , m_live(live)
        , m_replay(replay)
    {
        cairo_rectangle_t extents { 0, 0, width, height };
        m_recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
        cairo_t* record = cairo_create(m_recording);
        renderer.render(stage, record, width, height);
        cairo_destroy(record);
    }
    ~FrameTimer() { cairo_surface_destroy(m_recording); }
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    const FrameTimes& run(int runs)
    {
        for (int i = 0; i < runs; ++i) {
            double live = timed(m_live, [&] { m_renderer.render(m_stage, m_live, width, height); });
            double floor = timed(m_replay, [&] {
                cairo_set_source_surface(m_replay, m_recording, 0, 0);
                cairo_set_operator(m_replay, CAIRO_OPERATOR_SOURCE);
                cairo_paint(m_replay);
            });
            bool first = m_times.runs++ == 0;
            m_times.live = first ? live : std::min(m_times.live, live);
            m_times.floor = first ? floor : std::min(m_times.floor, floor);
        }
        return m_times;
    }

private:
    template<typename Draw>
    static double timed(cairo_t* cr, Draw&& draw)
    {
        auto start = std::chrono::steady_clock::now();
        draw();
        cairo_surface_flush(cairo_get_target(cr));
        return millisecondsSince(start);
    }

    const runtime::Stage& m_stage;
    const runtime::Renderer& m_renderer;
    cairo_t* m_live;
    cairo_t* m_replay;
    cairo_surface_t* m_recording = nullptr;
    FrameTimes m_times;
};

// Every frame of the game drawn whole (Renderer::render), against each
// frame's floor. Counters: the slowest frame's time, its floor and their
// ratio, the largest ratio of any frame that takes a millisecond or more,
// and the mean time. Each frame gets three runs of each; a frame that would
// set one of the figures (the slowest yet, or well over its floor) gets
// more, since on a shared machine a few runs can still all land in a busy
// spell.
void BM_WholeGameFullFrames(benchmark::State& state)
{
    constexpr int runs = 3;
    constexpr int moreRuns = 12;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_t* replayed = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_t* replay = cairo_create(replayed);
    double slowest = 0, slowestFloor = 0, slowestFrame = 0, worstRatio = 0, total = 0;
    uint64_t frames = 0;
    bool won = false;
    for (auto _ : state) {
        won = playWholeGame([&](const runtime::Stage& stage, runtime::Renderer& renderer, uint64_t frame) {
            FrameTimer timer(stage, renderer, cr, replay);
            FrameTimes times = timer.run(runs);
            auto overFloor = [](const FrameTimes& t) { return t.floor > 0 ? t.live / t.floor : 0; };
            if (times.live > slowest || (times.live >= 1 && overFloor(times) > std::max(worstRatio, 1.2)))
                times = timer.run(moreRuns);
            if (times.live > slowest) {
                slowest = times.live;
                slowestFloor = times.floor;
                slowestFrame = static_cast<double>(frame);
            }
            if (times.live >= 1)
                worstRatio = std::max(worstRatio, overFloor(times));
            total += times.live;
            ++frames;
        });
    }
    cairo_destroy(replay);
    cairo_destroy(cr);
    cairo_surface_destroy(replayed);
    cairo_surface_destroy(surface);
    if (!won) {
        state.SkipWithError("the game was not won");
        return;
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["slowest_ms"] = slowest;
    state.counters["slowest_frame"] = slowestFrame;
    state.counters["slowest_floor_ms"] = slowestFloor;
    state.counters["slowest_over_floor"] = slowestFloor > 0 ? slowest / slowestFloor : 0;
    state.counters["worst_over_floor"] = worstRatio;
    state.counters["mean_ms"] = frames ? total / frames : 0;
}
BENCHMARK(BM_WholeGameFullFrames)->Unit(benchmark::kSecond)->Iterations(1);

// Every frame of the game brought up to date on a kept surface
// (Renderer::renderChanged), as the window draws. Counters: the slowest
// frame's time and the mean time, the share of the frame's pixels
// repainted in the median frame and at the frame with the most display
// objects on the stage (the busiest moment of a wave), and how many frames
// repainted nothing.
void BM_WholeGameChangedFrames(benchmark::State& state)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    double slowest = 0, slowestFrame = 0, total = 0, busiestShare = 0;
    size_t busiest = 0;
    std::vector<double> shares;
    uint64_t unchanged = 0;
    bool won = false;
    std::function<size_t(const runtime::DisplayObject&)> count = [&](const runtime::DisplayObject& object) {
        size_t n = 1;
        if (auto* container = dynamic_cast<const runtime::DisplayObjectContainer*>(&object))
            for (const auto& child : container->children())
                n += count(*child);
        return n;
    };
    for (auto _ : state) {
        won = playWholeGame([&](const runtime::Stage& stage, runtime::Renderer& renderer, uint64_t frame) {
            std::vector<runtime::PixelRect> repainted;
            auto start = std::chrono::steady_clock::now();
            repainted = renderer.renderChanged(stage, cr, width, height);
            cairo_surface_flush(surface);
            double ms = millisecondsSince(start);
            double pixels = 0;
            for (const auto& rect : repainted)
                pixels += static_cast<double>(rect.width) * rect.height;
            double share = pixels / (static_cast<double>(width) * height);
            shares.push_back(share);
            if (repainted.empty())
                ++unchanged;
            size_t objects = count(stage);
            if (objects > busiest) {
                busiest = objects;
                busiestShare = share;
            }
            if (ms > slowest) {
                slowest = ms;
                slowestFrame = static_cast<double>(frame);
            }
            total += ms;
        });
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    if (!won || shares.empty()) {
        state.SkipWithError("the game was not won");
        return;
    }
    std::vector<double> sorted = shares;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    state.counters["frames"] = static_cast<double>(shares.size());
    state.counters["slowest_ms"] = slowest;
    state.counters["slowest_frame"] = slowestFrame;
    state.counters["mean_ms"] = total / shares.size();
    state.counters["median_share"] = sorted[sorted.size() / 2];
    state.counters["busiest_objects"] = static_cast<double>(busiest);
    state.counters["busiest_share"] = busiestShare;
    state.counters["unchanged_frames"] = static_cast<double>(unchanged);
}
BENCHMARK(BM_WholeGameChangedFrames)->Unit(benchmark::kSecond)->Iterations(1);

}
