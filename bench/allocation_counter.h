// Counts heap allocations of a benchmark binary with a replaced global operator new. Include it in
// exactly one source of the binary (the replacements are definitions). Any thread.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace kr_bench {

inline std::atomic<long> g_allocations{0};

inline long Allocations() { return g_allocations.load(std::memory_order_relaxed); }

}  // namespace kr_bench

// The replacements pair malloc with free themselves; GCC cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    kr_bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
