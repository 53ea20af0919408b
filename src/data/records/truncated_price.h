// The one rounding of computed prices: a single-precision product cut toward zero to a whole
// amount. Keeping the product in float is part of the result (100 at 33 % off is 66, not 67).
// Stateless; any thread.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Cut toward zero; NaN gives 0 and values past the 32-bit range give its ends.
inline std::int32_t TruncatedPrice(float amount) {
    if (std::isnan(amount)) return 0;
    if (amount >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (amount <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(amount);
}
