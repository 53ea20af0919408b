#include "src/bots/delay_range.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/component_registry.h"
#include "src/core/misc_tools.h"

KR_RECORD(DelayRange, KR_FIELD(min), KR_FIELD(max));

namespace {

// Tenths of `bound`, cut toward zero; the small nudge keeps 1.9f (1.8999...) at 19 tenths, and the
// clamp keeps a stray template value inside an int.
std::int32_t Tenths(float bound) {
    const double scaled = std::clamp(static_cast<double>(bound) * 10.0, -2e9, 2e9);
    return static_cast<std::int32_t>(std::trunc(scaled + std::copysign(1e-4, scaled)));
}

}  // namespace

float DelayRange::RandWithinRange() const {
    return static_cast<float>(MiscTools::random.Next(Tenths(min), Tenths(max))) * 0.1f;
}
