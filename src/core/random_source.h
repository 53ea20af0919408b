// A pseudo-random generator with the three draws game logic uses: an integer in [lo, hi), an
// integer in [0, n) and a real in [0, 1). `MiscTools::random` is the process-wide one; tests seed it.
// Not locked: main thread only.
#pragma once

#include <cstdint>
#include <random>

class RandomSource {
public:
    // Seeded from the system clock.
    RandomSource();
    explicit RandomSource(std::uint64_t seed) : m_engine(seed) {}

    void Seed(std::uint64_t seed) { m_engine.seed(seed); }
    // Uniform in [lo, hi); lo itself when hi <= lo.
    std::int32_t Next(std::int32_t lo, std::int32_t hi);
    // Uniform in [0, n); 0 when n <= 0.
    std::int32_t Next(std::int32_t n) { return Next(0, n); }
    // Uniform in [0, 1).
    double NextDouble();

private:
    std::mt19937_64 m_engine;
};
