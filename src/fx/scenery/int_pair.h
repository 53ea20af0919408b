// `IntPair`: a pair of integers. A plain value; any thread.
#pragma once

#include <cstdint>

struct IntPair {
    IntPair() = default;
    IntPair(std::int32_t x, std::int32_t y) : x(x), y(y) {}

    std::int32_t x = 0;
    std::int32_t y = 0;
};
