// The process's CPU time in seconds, for benchmarks that compare two runs on one clock. Any thread.
#pragma once

#include <ctime>

namespace kr_bench {

inline double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace kr_bench
