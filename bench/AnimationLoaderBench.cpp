// The animation loader's time against the size of the file, as a ratio to
// reading the file's bytes alone, measured in the same run. Reading is
// linear in the size, so a ratio that stays level from the smallest file to
// the largest shows that loading is linear too. Each file holds N symbols
// (N = 1,000, 10,000 and 100,000, the most a file may have): a document
// placing the first of N - 1 shapes. Both are timed in the thread's CPU
// time, so other work on the machine does not skew the ratio. The parser
// and the reader do a fixed amount of work per byte, but past some tens of
// MB of parsed document the memory system itself (page faults, address
// translation) costs more per byte; transparent huge pages
// (GLIBC_TUNABLES=glibc.malloc.hugetlb=1) take much of that away.
// BM_LoadShippedFile loads the game's own file.
// BM_LoadMemory reports the most heap memory live while loading, above
// what was live before, as a multiple of the file's size, beside what the
// loaded file keeps. BM_LoadAtEveryLimit loads a file at every limit of the
// format at once and reports the process's peak memory (run it alone, with
// --benchmark_filter, for a meaningful peak).

#include "AllocationCounter.h"

#include "runtime/anim/AnimationLoader.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The benchmark's own folder for the files it makes, removed at exit.
struct BenchFolder {
    fs::path path = fs::temp_directory_path() / ("trandle-loader-bench-" + std::to_string(::getpid()));
    BenchFolder() { fs::create_directories(path); }
    ~BenchFolder()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

const fs::path& benchFolder()
{
    static BenchFolder folder;
    return folder.path;
}

fs::path fileWithSymbols(int64_t count)
{
    static std::map<int64_t, fs::path> made;
    if (auto found = made.find(count); found != made.end())
        return found->second;
    fs::path file = benchFolder() / ("symbols-" + std::to_string(count) + ".anim.json");
    std::ofstream out(file);
    out << R"({"format":"trandle-animation","version":1,)"
        << R"("stage":{"width":800,"height":480,"frameRate":24},"document":"main","symbols":{)"
        << R"("main":{"kind":"movieclip","layers":[{"placements":[{"symbol":"s0","keys":[{"frame":1,"x":10,"y":20}]}]}]})";
    for (int64_t i = 0; i + 1 < count; ++i)
        out << ",\"s" << i << R"(":{"kind":"shape","paths":[{"d":"M0 0 H40 V40 H0 Z C10 0 30 0 38 2","fill":"#ff0000","stroke":"#0000ff","strokeWidth":2}]})";
    out << "}}";
    made[count] = file;
    return file;
}

// Reads the file into memory the way the loader does, and nothing more.
std::string readBytes(const fs::path& file)
{
    std::string text;
    text.reserve(fs::file_size(file));
    std::FILE* in = std::fopen(file.c_str(), "rb");
    char buffer[65536];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, in))
        text.append(buffer, n);
    std::fclose(in);
    return text;
}

double cpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double secondsToRead(const fs::path& file)
{
    // The best of a few reads, so the baseline is the file in the cache.
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        double start = cpuSeconds();
        benchmark::DoNotOptimize(readBytes(file));
        best = std::min(best, cpuSeconds() - start);
    }
    return best;
}

void BM_ReadBytes(benchmark::State& state)
{
    fs::path file = fileWithSymbols(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(readBytes(file));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(file)));
}
BENCHMARK(BM_ReadBytes)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state)
{
    fs::path file = fileWithSymbols(state.range(0));
    double read = secondsToRead(file);
    double total = 0;
    for (auto _ : state) {
        double start = cpuSeconds();
        auto loaded = runtime::anim::AnimationLoader::load(file);
        total += cpuSeconds() - start;
        if (!loaded) {
            state.SkipWithError(loaded.message().c_str());
            return;
        }
        benchmark::DoNotOptimize(loaded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(file)));
    // How many times longer loading takes than reading the bytes alone.
    state.counters["x_read"] = total / static_cast<double>(state.iterations()) / read;
    state.counters["us_per_symbol"] = total / static_cast<double>(state.iterations()) / static_cast<double>(state.range(0)) * 1e6;
}
BENCHMARK(BM_Load)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LoadMemory(benchmark::State& state)
{
    fs::path file = fileWithSymbols(state.range(0));
    auto size = static_cast<double>(fs::file_size(file));
    double peak = 0, kept = 0;
    for (auto _ : state) {
        int64_t before = bench::heapBytes();
        bench::resetHeapPeak();
        auto loaded = runtime::anim::AnimationLoader::load(file);
        if (!loaded) {
            state.SkipWithError(loaded.message().c_str());
            return;
        }
        peak = static_cast<double>(bench::heapPeak() - before);
        kept = static_cast<double>(bench::heapBytes() - before);
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["file_MiB"] = size / (1024 * 1024);
    // The most heap live while loading, above what was live before, per
    // byte of the file; and the same for what the loaded file keeps.
    state.counters["peak_x_file"] = peak / size;
    state.counters["kept_x_file"] = kept / size;
}
BENCHMARK(BM_LoadMemory)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The game's own animation file, as the game loads it at start-up.
void BM_LoadShippedFile(benchmark::State& state)
{
    fs::path file = TRANDLE_SOURCE_DIR "/assets/trandle.anim.json";
    for (auto _ : state) {
        auto loaded = runtime::anim::AnimationLoader::load(file);
        if (!loaded) {
            state.SkipWithError(loaded.message().c_str());
            return;
        }
        benchmark::DoNotOptimize(loaded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(file)));
}
BENCHMARK(BM_LoadShippedFile)->Unit(benchmark::kMillisecond);

// 100,000 symbols; 19 paths of 100,000 segments and 99,980 of one, close to
// 2,000,000 segments in all; 10,000 instances on the document's frame.
fs::path fileAtEveryLimit()
{
    fs::path file = benchFolder() / "limits.anim.json";
    std::ofstream out(file);
    out << R"({"format":"trandle-animation","version":1,)"
        << R"("stage":{"width":800,"height":480,"frameRate":24},"document":"main","symbols":{)"
        << R"("main":{"kind":"movieclip","layers":[{"placements":[)";
    for (int i = 0; i < 10000; ++i)
        out << (i ? "," : "") << R"({"symbol":"s)" << (i % 100) << R"(","keys":[{"frame":1,"x":)" << i % 800 << "}]}";
    out << "]}]}";
    std::string full = "M0 0";
    for (int i = 1; i < 100000; ++i)
        full += " L" + std::to_string(i % 700) + " " + std::to_string(i % 400);
    for (int i = 0; i < 99999; ++i) {
        out << ",\"s" << i << R"(":{"kind":"shape","paths":[{"d":")" << (i < 19 ? full : std::string("M0 0"))
            << R"(","fill":"#ff0000"}]})";
    }
    out << "}}";
    return file;
}

void BM_LoadAtEveryLimit(benchmark::State& state)
{
    fs::path file = fileAtEveryLimit();
    for (auto _ : state) {
        auto loaded = runtime::anim::AnimationLoader::load(file);
        if (!loaded) {
            state.SkipWithError(loaded.message().c_str());
            break;
        }
        benchmark::DoNotOptimize(loaded);
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["file_MiB"] = static_cast<double>(fs::file_size(file)) / (1024 * 1024);
    fs::remove(file);
}
BENCHMARK(BM_LoadAtEveryLimit)->Unit(benchmark::kMillisecond)->Iterations(1);

}
