/*
 * Reports awards taken in the hangar by combining the award itself with the player's current state
 * from `ProfileInfo`. Balances, level and VIP status are read at the moment of the call, so
 * whether they already include the award depends on when the caller reports it.
 */
#include "src/services/award_analytics.h"

#include "src/data/profile_info.h"
#include "src/services/analytics_data.h"
#include "src/services/base/analytics_wrapper.h"

using namespace AnalyticsEnums;

void AwardAnalytics::LogLevelUp(std::int32_t awardedLevel, std::int32_t silverAward, std::int32_t goldAward) {
    AnalyticsEventParameters event;
    // One event object serves all three reports: category and action stay, and only the label
    // changes before each send.
    event.SetCategory(Category::LevelUp).SetAction(Subject::PlayerLevel, ProfileInfo::Level());
    AnalyticsWrapper::LogEvent(event.SetLabel(Subject::VehicleID, ProfileInfo::InstalledVehicle()));
    AnalyticsWrapper::LogEvent(event.SetLabel(Subject::GoldAmount, ProfileInfo::Gold()));
    AnalyticsWrapper::LogEvent(event.SetLabel(Subject::SilverAmount, ProfileInfo::Silver()));
    // Uses the level the award belongs to, which can differ from the current level sent in the
    // events above.
    AnalyticsWrapper::LogLevelUp(awardedLevel, silverAward, goldAward);
}

void AwardAnalytics::LogQuestRewardReceived(const KR::Models::Quest* quest,
                                            const std::optional<ProfileInfo::Price>& reward) {
    // A null quest is a valid argument and stands for the whole set.
    const std::string description = quest != nullptr ? AnalyticsData::Describe(*quest) : AnalyticsData::kWholeSetDescription;
    AnalyticsWrapper::LogEvent(AnalyticsEventParameters()
                                   .SetCategory(Category::Quest)
                                   .SetAction(Action::Completed, Subject::Quest, description)
                                   .SetLabel(Subject::PlayerLevel, ProfileInfo::Level())
                                   .SetValue(ProfileInfo::IsPlayerVIP() ? 2 : 1));
    // Without a reward the completion is still reported, but no currency is.
    if (reward) AnalyticsWrapper::LogCurrencyEarned(AnalyticsCurrencyParameters().SetCurrency(*reward));
}
