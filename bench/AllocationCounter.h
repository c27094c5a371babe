#pragma once

// Counts every heap allocation made through operator new in this process,
// so a benchmark can report allocations per iteration, and keeps the bytes
// live on the heap with their highest mark, so it can report peak memory.
// Include it in exactly one source file of a benchmark binary: it replaces
// the global operator new and delete.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace bench {

inline std::atomic<uint64_t> allocationCount { 0 };
inline std::atomic<int64_t> liveBytes { 0 };
inline std::atomic<int64_t> peakBytes { 0 };

inline uint64_t allocations()
{
    return allocationCount.load(std::memory_order_relaxed);
}

// Bytes handed out by operator new and not yet deleted.
inline int64_t heapBytes()
{
    return liveBytes.load(std::memory_order_relaxed);
}

// The highest heapBytes() since the last resetHeapPeak().
inline int64_t heapPeak()
{
    return peakBytes.load(std::memory_order_relaxed);
}

inline void resetHeapPeak()
{
    peakBytes.store(heapBytes(), std::memory_order_relaxed);
}

}

// The replacement pair hands out malloc'ed blocks and frees them; GCC
// cannot see that both halves belong together. Sizes are the allocator's
// usable sizes, so a block counts the same when it is freed.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        auto bytes = static_cast<int64_t>(malloc_usable_size(p));
        int64_t live = bench::liveBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
        int64_t peak = bench::peakBytes.load(std::memory_order_relaxed);
        while (live > peak && !bench::peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) { }
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    if (p)
        bench::liveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#pragma GCC diagnostic pop
