#pragma once

// Counts every heap allocation made through operator new in this process,
// so a benchmark can report allocations per iteration. Include it in
// exactly one source file of a benchmark binary: it replaces the global
// operator new and delete.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<uint64_t> allocationCount { 0 };

inline uint64_t allocations()
{
    return allocationCount.load(std::memory_order_relaxed);
}

}

// The replacement pair hands out malloc'ed blocks and frees them; GCC
// cannot see that both halves belong together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
