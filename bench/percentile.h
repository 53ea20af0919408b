// The value a fraction of the way through a benchmark's samples (0.5 the median, 0.99 the p99),
// nearest rank. Any thread.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kr_bench {

inline double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5)];
}

}  // namespace kr_bench
