/*
 * Tests a number against a minimum and logs each refusal.
 */
#include "platform/render/value_check.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/debug.h"

namespace render {

bool AcceptAtLeast(float value, float min, std::string_view owner, std::string_view what) {
    // NaN fails the comparison; positive infinity passes it and needs its own test.
    if (value >= min && !std::isinf(value)) return true;
    engine::Debug::LogError(fmt::format("{0} {1} {2} is refused", owner, what, value));
    return false;
}

}  // namespace render
