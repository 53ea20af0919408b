#include "src/data/records/discount_info.h"

#include <algorithm>

#include "src/core/json_prefs.h"
#include "src/data/game_data.h"
#include "src/data/records/truncated_price.h"

DiscountInfo::DiscountInfo(const Json* dict) {
    const JsonPrefs prefs(dict);
    endTime = prefs.ValueLong("endTime", -1);
    discount = prefs.ValueInt("discount", -1);
}

bool DiscountInfo::IsActive() const {
    return static_cast<double>(endTime) > GameData::CorrectedCurrentTimeStamp() && discount > 0;
}

ProfileInfo::Price DiscountInfo::GetDiscountPrice(const ProfileInfo::Price& price) const {
    const float factor = 1.0f + static_cast<float>(discount) / -100.0f;
    const float discounted = static_cast<float>(price.value) * factor;
    return ProfileInfo::Price(std::max(0, TruncatedPrice(discounted)), price.currency);
}
