/*
 * Keeps an end time and a percent, and derives from the corrected clock whether the discount runs
 * and what a price becomes. Nothing is cached but the last seen state, so `IsActive()` can change
 * between two calls.
 */
#include "src/data/records/discount_info.h"

#include <algorithm>
#include <cmath>

#include "src/core/json_prefs.h"
#include "src/data/game_data.h"
#include "src/data/records/truncated_price.h"

DiscountInfo::DiscountInfo(const Json* dict) {
    const JsonPrefs prefs(dict);
    endTime = prefs.ValueDouble("endTime", -1.0);
    discount = prefs.ValueInt("discount", -1);
    // Comes last because `IsActive()` reads both fields set above.
    lastCheckDiscountState = IsActive();
}

DiscountInfo::DiscountInfo(double endTime, std::int32_t discount)
    : endTime(endTime), discount(discount), lastCheckDiscountState(IsActive()) {}

std::int64_t DiscountInfo::DiscountTimeRemain() const {
    return static_cast<std::int64_t>(std::trunc(endTime - GameData::CorrectedCurrentTimeStamp()));
}

// With 0.9 seconds left the remainder is cut to 0, so the discount has already ended.
bool DiscountInfo::IsActive() const { return DiscountTimeRemain() > 0 && discount > 0; }

ProfileInfo::Price DiscountInfo::GetDiscountPrice(const ProfileInfo::Price& price) const {
    // 25 percent gives 0.75, so a price of 199 becomes 149.25 and is cut to 149.
    const float factor = 1.0f + static_cast<float>(discount) / -100.0f;
    const float discounted = static_cast<float>(price.value) * factor;
    return ProfileInfo::Price(std::max(0, TruncatedPrice(discounted)), price.currency);
}
