#!/usr/bin/env bash
# Builds the animation loader's fuzz target with clang and libFuzzer and
# runs it for a bounded time. Exits with 77, which ctest reports as skipped,
# when clang or libFuzzer is missing.
#
#   run_fuzz.sh <source dir> <build dir> [seconds] [cmake generator]
set -u
src=$1
build=$2
seconds=${3:-20}
generator=${4:-Ninja}

cxx=${TRANDLE_FUZZ_CXX:-$(command -v clang++ || true)}
if [ -z "$cxx" ]; then
    echo "anim_loader_fuzz skipped: clang++ was not found; install clang to fuzz the animation loader"
    exit 77
fi

# A compiler without libFuzzer cannot link the smallest fuzz target.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' > "$probe/probe.cpp"
if ! "$cxx" -fsanitize=fuzzer,address "$probe/probe.cpp" -o "$probe/probe" 2> "$probe/errors"; then
    echo "anim_loader_fuzz skipped: $cxx cannot link libFuzzer (install the clang runtime libraries):"
    cat "$probe/errors"
    exit 77
fi

# The project's sanitizer settings are for the g++ build, not for this one.
unset CXXFLAGS LDFLAGS
cmake -S "$src/fuzz" -B "$build" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo > "$build.configure.log" 2>&1 \
    || { cat "$build.configure.log"; echo "anim_loader_fuzz: configuring the clang build failed"; exit 1; }
cmake --build "$build" -j 3 || { echo "anim_loader_fuzz: building the fuzz target failed"; exit 1; }

# New inputs go to the build folder's corpus; the seeds and the test
# animation file stay untouched.
mkdir -p "$build/corpus"
echo "anim_loader_fuzz: fuzzing for $seconds s"
exec "$build/anim_loader_fuzz" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -dict="$src/fuzz/anim.dict" -artifact_prefix="$build/" \
    "$build/corpus" "$src/fuzz/seeds" "$src/tests/runtime/anim/fixture"
