/*
 * Passes the hangar pages' calls on to the static helpers and live controllers that do the work,
 * keeping no state between calls. Controllers are looked up at the moment of the call, so a call
 * made while one does not exist does nothing, or answers false or an empty list. Most calls
 * forward their arguments unchanged. A few translate on the way: map names become numbers, screens
 * become the analytics' enum, and the two bonus amounts become one currency record.
 */
#include "src/installers/pages_services_link.h"

#include <memory>
#include <string>

#include "src/battle/map_id.h"
#include "src/core/enum_names.h"
#include "src/data/clan.h"
#include "src/data/profile_info.h"
#include "src/friends/clans_manager.h"
#include "src/friends/friends_manager.h"
#include "src/friends/platoon_settings.h"
#include "src/friends/platoons_controller.h"
#include "src/installers/rewarded_video_request.h"
#include "src/progression/screen_post.h"
#include "src/services/ads_profile_prompts.h"
#include "src/services/analytics_data.h"
#include "src/services/award_analytics.h"
#include "src/services/base/analytics_currency_parameters.h"
#include "src/services/base/analytics_enums.h"
#include "src/services/base/analytics_wrapper.h"
#include "src/services/page_analytics.h"
#include "src/social/social_settings.h"
#include "src/startup/localizer.h"
#include "src/tutorials/tutorials_controller.h"

bool PagesServicesLink::IsSocialLoggedIn() const { return SocialSettings::IsLoggedIn(); }

bool PagesServicesLink::IsBonusForInviteAvailable() const { return SocialSettings::IsBonusForInviteAvailable(); }

void PagesServicesLink::InviteFriends() { SocialSettings::GetSocialService().InviteFriend(); }

void PagesServicesLink::PostBattleStatistic() {
    // The post has to come first: it returns the platform that the analytics event is then logged
    // under.
    const SocialPlatform platform = PostWithScreenshot(Localizer::GetText("textBattleStatisticPost"));
    AnalyticsWrapper::LogSocialPost(platform, AnalyticsEnums::SocialPostCategory::NewRecord);
}

void PagesServicesLink::ShowRewardedVideo(RewardedVideo video) {
    // The four handlers share one type, so the compiler would not notice two of them swapped. The
    // order here is finished, closed, server response, shown.
    ShowRewardedVideoRequest(std::move(video.stateTag), std::move(video.finished), std::move(video.closed),
                             std::move(video.serverResponse), std::move(video.shown));
}

// The ads platform is read from the profile on each call, so a change there shows in the next
// answer.
bool PagesServicesLink::HasRewardedVideo() const { return AdsProfilePrompts().HasRewardedVideos(ProfileInfo::adsPlatform); }

void PagesServicesLink::LogDailyBonusEarned(std::int32_t silver, std::int32_t gold) {
    AnalyticsCurrencyParameters earned;
    // Both amounts go into one record and so into one event; a zero amount is passed on like any
    // other.
    earned.SetCurrency(ProfileInfo::PriceCurrency::Silver, silver).SetCurrency(ProfileInfo::PriceCurrency::Gold, gold);
    AnalyticsWrapper::LogCurrencyEarned(earned);
}

bool PagesServicesLink::PlatoonsEnabled() const { return PlatoonSettings::isEnabled; }

bool PagesServicesLink::HasMyPlatoons() const {
    const PlatoonsController* controller = PlatoonsController::Instance();
    // Tests only that the controller holds a value for the player's platoons, not what that value
    // contains.
    return controller != nullptr && controller->MyPlatoons().has_value();
}

std::vector<PagesServices::OpenPlatoon> PagesServicesLink::OpenPlatoons() const {
    std::vector<OpenPlatoon> open;
    const PlatoonsController* controller = PlatoonsController::Instance();
    // A missing controller and a platoon list without a value look the same to the caller: both
    // give an empty vector.
    if (controller == nullptr || !controller->Platoons()) return open;
    for (const Platoon& platoon : *controller->Platoons()) {
        const auto map = EnumNames::FindName<MapId>(platoon.MapName(), false);
        // A platoon whose map name matches no `MapId` stays in the list with map -1, so callers
        // must check for -1 before using the number as a map.
        open.push_back({map ? static_cast<std::int32_t>(*map) : -1, platoon.ExpirationTime(), platoon});
    }
    return open;
}

// One handler serves both events, so it runs for changes to the player's own platoons and to the
// open ones. To stop listening, pass the same handler that was added.
void PagesServicesLink::ListenToPlatoons(const engine::Delegate<void()>& handler, bool listen) {
    PlatoonsController* controller = PlatoonsController::Instance();
    // Nothing is remembered for later: a page that subscribes before the controller exists has to
    // call again once it does.
    if (controller == nullptr) return;
    if (listen) {
        controller->myPlatoonsDataChanged += handler;
        controller->platoonsDataChanged += handler;
    } else {
        controller->myPlatoonsDataChanged -= handler;
        controller->platoonsDataChanged -= handler;
    }
}

bool PagesServicesLink::CanShowAddToFriendsButton(std::int32_t playerId) const {
    return FriendsManager::CanShowAddToFriendsButton(playerId);
}

bool PagesServicesLink::CanShowRemoveFromFriendsButton(std::int32_t playerId) const {
    return FriendsManager::CanShowRemoveFromFriendsButton(playerId);
}

void PagesServicesLink::AddToFriends(const KR::Models::Player& player, std::function<void()> success) {
    // `success` is only handed over here; whether and when it runs is up to the friends manager.
    FriendsManager::AddToFriends(player, std::move(success));
}

void PagesServicesLink::RemoveFromFriends(std::int32_t playerId, std::function<void()> success) {
    FriendsManager::RemoveFromFriends(playerId, std::move(success));
}

void PagesServicesLink::OpenParticularClanWebPage(const Clan& clan) {
    if (ClansManager* clans = ClansManager::Instance()) clans->OpenParticularClanWebPage(clan);
}

void PagesServicesLink::OpenClansWebPage() {
    if (ClansManager* clans = ClansManager::Instance()) clans->OpenClansWebPage();
}

void PagesServicesLink::StartHangarTutorial() {
    if (TutorialsController* controller = TutorialsController::Instance()) controller->Init();
}

// The pages' screens carry the analytics' numbers.
static_assert(static_cast<int>(PagesServices::SelectionScreen::RateThisGame) == static_cast<int>(AnalyticsEnums::Screens::RateThisGame));

void PagesServicesLink::LogSelection(SelectionScreen screen, bool yes) {
    // The cast keeps the number and changes only the type, so a `SelectionScreen` value must equal
    // its counterpart in `Screens`. The assertion above pins `RateThisGame`; a screen added later
    // needs the same number in both enums.
    AnalyticsWrapper::LogSelection(static_cast<AnalyticsEnums::Screens>(screen), yes);
}

void PagesServicesLink::PostNewLevelToWall() { SocialSettings::GetSocialService().PostNewLevelToWall(); }

void PagesServicesLink::LogLevelUp(std::int32_t awardedLevel, std::int32_t silver, std::int32_t gold) {
    AwardAnalytics::LogLevelUp(awardedLevel, silver, gold);
}

// The analytics side takes a pointer; coming from a reference, it is not null here.
void PagesServicesLink::QuestsSync(const KR::Models::QuestsModel& model) { AnalyticsData::QuestsSync(&model); }

void PagesServicesLink::LogQuestRewardReceived(const KR::Models::Quest* quest,
                                               const std::optional<ProfileInfo::Price>& reward) {
    // Neither argument is checked: a null quest or an empty reward reaches the analytics as it is.
    AwardAnalytics::LogQuestRewardReceived(quest, reward);
}

void PagesServicesLink::LogFuelBought(std::int32_t level, std::int32_t gold, std::int32_t price) {
    PageAnalytics::LogFuelBought(level, gold, price);
}

void PagesServicesLink::LogFuelWindowClosed(std::int32_t level, std::int32_t gold) { PageAnalytics::LogFuelWindowClosed(level, gold); }

void PagesServicesLink::LogEarnedInBattle(std::int32_t silver, std::int32_t gold, std::int32_t experience) {
    // Silver goes before gold, as in the daily bonus and level-up reports. All three amounts are
    // plain integers, so a swapped pair would still compile.
    PageAnalytics::LogEarnedInBattle(silver, gold, experience);
}
