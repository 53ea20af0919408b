/*
 * A process-wide atomic holds the offset, so concurrent advances add up instead of overwriting
 * each other.
 */
#include "tools/devserver/dev_clock.h"

#include <atomic>
#include <ctime>

namespace devserver {

namespace {

std::atomic<double> g_offset{0.0};

}  // namespace

double Now() { return static_cast<double>(std::time(nullptr)) + g_offset.load(); }

void AdvanceClock(double seconds) { g_offset.fetch_add(seconds); }

}  // namespace devserver
