#!/usr/bin/env bash
# Builds one fuzz target (the animation loader's unless named) with clang
# and libFuzzer and runs it for a bounded time. Exits with 77, which ctest
# reports as skipped, when clang or libFuzzer is missing.
#
#   run_fuzz.sh <source dir> <build dir> [seconds] [cmake generator] [target]
set -u
src=$1
build=$2
seconds=${3:-20}
generator=${4:-Ninja}
target=${5:-anim_loader_fuzz}

cxx=${TRANDLE_FUZZ_CXX:-$(command -v clang++ || true)}
if [ -z "$cxx" ]; then
    echo "$target skipped: clang++ was not found; install clang to fuzz the animation loader"
    exit 77
fi

# A compiler without libFuzzer cannot link the smallest fuzz target.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' > "$probe/probe.cpp"
if ! "$cxx" -fsanitize=fuzzer,address "$probe/probe.cpp" -o "$probe/probe" 2> "$probe/errors"; then
    echo "$target skipped: $cxx cannot link libFuzzer (install the clang runtime libraries):"
    cat "$probe/errors"
    exit 77
fi

# The project's sanitizer settings are for the g++ build, not for this one.
unset CXXFLAGS LDFLAGS
cmake -S "$src/fuzz" -B "$build" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo > "$build.configure.log" 2>&1 \
    || { cat "$build.configure.log"; echo "$target: configuring the clang build failed"; exit 1; }
cmake --build "$build" -j 3 --target "$target" || { echo "$target: building the fuzz target failed"; exit 1; }

# New inputs go to the build folder's corpus; the seeds, the test animation
# file and the shipped catalogues stay untouched.
case $target in
    promotion_catalogue_fuzz)
        dict="$src/fuzz/promotion.dict"
        inputs=("$src/fuzz/promotion_seeds")
        ;;
    *)
        dict="$src/fuzz/anim.dict"
        inputs=("$src/fuzz/seeds" "$src/tests/runtime/anim/fixture")
        ;;
esac
mkdir -p "$build/corpus"
echo "$target: fuzzing for $seconds s"
exec "$build/$target" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -dict="$dict" -artifact_prefix="$build/" \
    "$build/corpus" "${inputs[@]}"
