// Counts heap allocations of a benchmark binary with a replaced global operator new. Include it in
// exactly one source of the binary (the replacements are definitions). Any thread.
//
// To find where a measured loop allocates, run the binary with KR_ALLOC_TRACE set: every allocation
// made while an `AllocationTrace` lives prints its size and backtrace to stderr, one
// `binary(+0xOFFSET)` line a frame; `addr2line -f -C -i -e <binary> 0xOFFSET` names each frame (with
// files and lines when the binary was linked with its debug information).
#pragma once

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace kr_bench {

inline std::atomic<long> g_allocations{0};
inline std::atomic<bool> g_tracing{false};

inline long Allocations() { return g_allocations.load(std::memory_order_relaxed); }

// Traces the allocations made during its lifetime when KR_ALLOC_TRACE is set.
class AllocationTrace {
public:
    AllocationTrace() { g_tracing.store(std::getenv("KR_ALLOC_TRACE") != nullptr, std::memory_order_relaxed); }
    ~AllocationTrace() { g_tracing.store(false, std::memory_order_relaxed); }
    AllocationTrace(const AllocationTrace&) = delete;
    AllocationTrace& operator=(const AllocationTrace&) = delete;
};

inline void TraceAllocation(std::size_t size) {
    thread_local bool inside = false;  // the first backtrace loads the unwinder, which allocates
    if (!g_tracing.load(std::memory_order_relaxed) || inside) return;
    inside = true;
    void* frames[48];
    const int depth = backtrace(frames, 48);
    char line[64];
    const int length = std::snprintf(line, sizeof line, "allocation of %zu bytes\n", size);
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, static_cast<std::size_t>(length));
    backtrace_symbols_fd(frames + 1, depth - 1, STDERR_FILENO);
    inside = false;
}

}  // namespace kr_bench

// The replacements pair malloc with free themselves; GCC cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    kr_bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    kr_bench::TraceAllocation(size);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
