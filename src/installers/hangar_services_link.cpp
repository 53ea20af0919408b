/*
 * Passes the hangar controller's requests on to the pages, managers and services that carry them
 * out. Requests to a page or controller that has no instance are mostly dropped silently, and
 * state queries then answer false. The reload flag is a combination of two separate flags, which
 * are read together and cleared together.
 */
#include "src/installers/hangar_services_link.h"

#include "src/friends/chat_controller.h"
#include "src/friends/clans_manager.h"
#include "src/friends/friends_manager.h"
#include "src/hangar/pages/after_battle_statistic.h"
#include "src/hangar/pages/daily_bonus_page.h"
#include "src/hangar/pages/enter_nick_name.h"
#include "src/hangar/pages/fortune_page.h"
#include "src/hangar/pages/refill_gas_tank.h"
#include "src/hangar/pages/vip_manager.h"
#include "src/installers/rewarded_video_request.h"
#include "src/progression/statistics.h"
#include "src/services/base/analytics_timing_parameters.h"
#include "src/services/base/analytics_wrapper.h"
#include "src/services/offer_wall_hangar.h"
#include "src/services/push_notifications.h"
#include "src/services/third_party_ads_manager.h"
#include "src/social/link_account_page.h"
#include "src/social/social_settings.h"

void HangarServicesLink::UpdateFriends() { FriendsManager::UpdateFriends(); }

void HangarServicesLink::ForceUpdateFriends() { FriendsManager::ForceUpdateFriends(); }

// Two enums share a name here: the unqualified one belongs to the hangar services, the `::` one to
// the ads manager. They are matched by name, not cast, so their numeric values need not agree.
// `OnQuit` fails the first test and is set by the second; a mode matching neither stays
// `AfterBattle`.
void HangarServicesLink::ShowAdvertisement(AdsShowingMode mode, std::function<void()> closed) {
    ::AdsShowingMode place = ::AdsShowingMode::AfterBattle;
    if (mode == AdsShowingMode::BeforeBattle) place = ::AdsShowingMode::BeforeBattle;
    if (mode == AdsShowingMode::OnQuit) place = ::AdsShowingMode::OnQuit;
    ThirdPartyAdsManager::Show(place, std::move(closed));
}

bool HangarServicesLink::IsWebPlatform() const { return SocialSettings::IsWebPlatform(); }

// Without the page nothing opens, and the caller is not told.
void HangarServicesLink::PopUpNicknameWindow() {
    if (EnterNickName* page = EnterNickName::Instance()) page->PopUpNicknameWindow();
}

void HangarServicesLink::ShowAfterBattleStatistic() {
    if (AfterBattleStatistic* page = AfterBattleStatistic::Instance()) {
        page->Show();
    } else {
        // The qualified call runs the base class's default in place of the missing page; a plain
        // call would re-enter this override.
        HangarServices::ShowAfterBattleStatistic();
    }
}

void HangarServicesLink::ShowRefillGasTankWindow() {
    if (RefillGasTank* window = RefillGasTank::Instance()) window->ShowRefillGasTankWindow();
}

// Either source alone is enough to demand a reload.
bool HangarServicesLink::IsHangarReloadRequired() const {
    return VIPManager::IsHangarReloadRequired() || SocialSettings::IsHangarReloadRequired();
}

// Both flags have to be lowered, because one left standing would keep `IsHangarReloadRequired`
// true.
void HangarServicesLink::ClearHangarReloadRequired() {
    VIPManager::SetIsHangarReloadRequired(false);
    SocialSettings::SetIsHangarReloadRequired(false);
}

void HangarServicesLink::ShowRewardedVideo(std::string stateTag, std::function<void()> finished,
                                           std::function<void()> closed, std::function<void()> serverResponse) {
    // The arguments were taken by value, so they can be moved on without copying the callbacks.
    ShowRewardedVideoRequest(std::move(stateTag), std::move(finished), std::move(closed), std::move(serverResponse));
}

void HangarServicesLink::ShowStatistics() {
    if (Statistics* statistics = Statistics::Instance()) statistics->ShowStatistics();
}

void HangarServicesLink::ScheduleLocalNotifications() {
    // The instance is only tested for presence; the scheduling itself is a static call.
    if (PushNotifications::Instance() != nullptr) PushNotifications::ScheduleLocalNotifications();
}

void HangarServicesLink::LogTiming(const char* category, std::int64_t milliseconds) {
    // The interval is passed on in milliseconds, without conversion.
    AnalyticsWrapper::LogTiming(AnalyticsTimingParameters().SetTimingCategory(category).SetTimingInterval(milliseconds));
}

bool HangarServicesLink::ChatShowsFriendChat() const {
    const ChatController* chat = ChatController::Instance();
    return chat != nullptr && chat->IsSingleFriendPageOpen();
}

void HangarServicesLink::SwitchChatToFriendsTab() {
    if (ChatController* chat = ChatController::Instance()) chat->SwitchToFriendsTab();
}

void HangarServicesLink::SetupStatisticsButtons() {
    if (Statistics* statistics = Statistics::Instance()) statistics->SetupButtons();
}

void HangarServicesLink::OpenOrUpdateDailyBonus() { DailyBonusPage::OpenOrUpdate(); }

bool HangarServicesLink::FortuneWheelTurning() const {
    const FortunePage* wheel = FortunePage::Instance();
    // Every state other than `Stop` counts as turning, while a missing page counts as standing
    // still.
    return wheel != nullptr && wheel->State() != FortunePage::RoulettState::Stop;
}

bool HangarServicesLink::IsOfferWallListed() const {
    // Both conditions must hold; initialization is asked about only once the first has passed.
    return OfferWallHangar::IsOfferWalleble() && OfferWallHangar::IsOfferWallInitialized();
}

void HangarServicesLink::OpenLinkAccountPage() { LinkAccountPage::OpenPageStatic(); }

void HangarServicesLink::OpenAccountManagementWebPage() { ClansManager::OpenAccountManagementWebPageStatic(); }
