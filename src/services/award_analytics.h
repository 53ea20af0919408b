// `AwardAnalytics`: the reports of the awards a player takes in the hangar: a level's award and a
// daily quest's (or the whole set's) reward. The hangar pages reach them through `PagesServices`.
// Stateless; main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "src/data/price.h"

namespace KR::Models {
class Quest;
}

namespace AwardAnalytics {

// The level event three times, labelled with the current vehicle, the gold and the silver
// balance, then the report of the award for `awardedLevel`.
void LogLevelUp(std::int32_t awardedLevel, std::int32_t silverAward, std::int32_t goldAward);

// The completion of `quest`, or of the whole set ("All") without one, valued 2 for a VIP player
// and 1 otherwise; then the currency `reward` brought, when there is one.
void LogQuestRewardReceived(const KR::Models::Quest* quest, const std::optional<ProfileInfo::Price>& reward);

}  // namespace AwardAnalytics
