/*
 * Posts the shared invitation reward request and turns a successful answer into an analytics
 * event.
 */
#include "src/social/invite_reward.h"

#include <utility>

#include "src/data/profile_info.h"
#include "src/server/manager.h"
#include "src/services/base/analytics_event_parameters.h"
#include "src/services/base/analytics_wrapper.h"
#include "src/social/social_settings.h"

namespace InviteReward {

// True means the request was handed to the manager, not that the fuel was granted; that outcome
// reaches `answered`.
bool Claim(AnalyticsEnums::Action action, std::function<void(bool success)> answered) {
    Http::Manager* manager = Http::Manager::Instance();
    if (!SocialSettings::IsBonusForInviteAvailable() || manager == nullptr) return false;
    // The action and the callback are captured by value, because the answer comes after this call
    // has returned.
    manager->FuelForInvite([action, answered = std::move(answered)](bool success, Http::Response&) {
        // Runs for failures too. The test is needed because calling an empty `std::function`
        // throws.
        if (answered) answered(success);
        if (!success) return;
        AnalyticsEventParameters event;
        event.SetCategory(AnalyticsEnums::Category::FuelBuying)
            .SetAction(action)
            .SetLabel(AnalyticsEnums::Subject::PlayerLevel, ProfileInfo::Level())
            .SetValue(ProfileInfo::Gold());
        AnalyticsWrapper::LogEvent(event);
    });
    return true;
}

}  // namespace InviteReward
