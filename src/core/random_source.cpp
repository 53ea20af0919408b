/*
 * Draws integers and reals from one 64-bit engine, so every draw advances the same sequence.
 */
#include "src/core/random_source.h"

#include <chrono>

RandomSource::RandomSource()
    : m_engine(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

std::int32_t RandomSource::Next(std::int32_t lo, std::int32_t hi) {
    if (hi <= lo) return lo;
    // Width in 64 bits: [INT32_MIN, INT32_MAX) does not fit in 32.
    const auto width = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // Both bounds are inclusive, hence width - 1: Next(3, 6) draws 0 to 2 and returns 3 to 5.
    std::uniform_int_distribution<std::uint64_t> draw(0, width - 1);
    return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(draw(m_engine)));
}

double RandomSource::NextDouble() {
    // The top 53 bits over 2^53: the largest result is just below 1.
    return static_cast<double>(m_engine() >> 11) * (1.0 / 9007199254740992.0);
}
