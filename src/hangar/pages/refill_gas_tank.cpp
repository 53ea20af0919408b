/*
 * Shows the time to the next fuel unit and sells a full tank. Clicks arrive as object names in
 * OnButton, which passes them to the matching action; timer ticks run UpdateFuel, and a change of
 * invite or login state refreshes the badge. Button and hub listeners last from Start and Awake
 * until OnDestroy, while the tick and invite listeners exist only between OnEnable and OnDisable,
 * so ticks recompute the countdown only while the component is enabled.
 */
#include "src/hangar/pages/refill_gas_tank.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"
#include "src/core/help_tools.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/containers/horizontal_layout.h"
#include "src/gui/pages/gui_controller.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/sprite_from_res.h"
#include "src/hangar/pages/pages_services.h"
#include "src/server/manager.h"
#include "src/social/social_settings.h"
#include "src/startup/localizer.h"

KR_COMPONENT(RefillGasTank, KR_FIELD(timer), KR_FIELD(inviteBonusValue), KR_FIELD(inviteButtonLayout),
             KR_FIELD(inviteBonus), KR_FIELD(lblRefillAllGas), KR_FIELD(mainCharacterTexture));

namespace {

RefillGasTank* g_refillGasTank = nullptr;

// The window's text names the tank price of three units of gold.
constexpr const char* kRefillTextParameter = "3";

// Rounds to the nearest whole second, with ties going to the even one in the default rounding
// mode: 2.5 gives 2, 3.5 gives 4.
std::int32_t RoundedSeconds(double seconds) { return static_cast<std::int32_t>(std::nearbyint(seconds)); }

}  // namespace

RefillGasTank* RefillGasTank::Instance() { return g_refillGasTank; }

void RefillGasTank::Awake() {
    g_refillGasTank = this;
    if (SocialSettings* hub = SocialSettings::Instance()) {
        hub->LoginSucceed.Add({this, &RefillGasTank::LastFriendInviteChanged});
        hub->LogoutSucceed.Add({this, &RefillGasTank::LastFriendInviteChanged});
        m_listeningToHub = true;
    }
}

void RefillGasTank::Start() {
    for (const char* button : {kBuyButton, kCancelButton, kInviteButton})
        GUIController::ListenButtonClick(button, {this, &RefillGasTank::OnButton});
}

void RefillGasTank::OnButton(const std::string& name) {
    if (name == kBuyButton) BuyFuel();
    if (name == kCancelButton) Cancel();
    if (name == kInviteButton) InviteFriends();
}

void RefillGasTank::OnDestroy() {
    for (const char* button : {kBuyButton, kCancelButton, kInviteButton})
        GUIController::RemoveButtonClickListener(button, {this, &RefillGasTank::OnButton});
    SocialSettings* hub = SocialSettings::Instance();
    if (m_listeningToHub && hub != nullptr) {
        hub->LoginSucceed.Remove({this, &RefillGasTank::LastFriendInviteChanged});
        hub->LogoutSucceed.Remove({this, &RefillGasTank::LastFriendInviteChanged});
    }
    // Cleared only if it still points here, so destroying an old window does not wipe out a newer
    // one that registered itself in Awake.
    if (g_refillGasTank == this) g_refillGasTank = nullptr;
}

void RefillGasTank::OnEnable() {
    SocialSettings::AddLastInviteChanged({this, &RefillGasTank::LastFriendInviteChanged});
    Dispatcher::Subscribe(EventId::TimerTick, {this, &RefillGasTank::OnTimerTick}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::FriendInviteSuccess, {this, &RefillGasTank::OnFriendInviteSuccess},
                          Dispatcher::NORMAL_PRIORITY);
    if (ui::TextMesh* label = inviteBonusValue.Get()) label->SetText("+" + std::to_string(ProfileInfo::MaxFuel()));
}

void RefillGasTank::OnDisable() {
    SocialSettings::RemoveLastInviteChanged({this, &RefillGasTank::LastFriendInviteChanged});
    Dispatcher::Unsubscribe(EventId::TimerTick, {this, &RefillGasTank::OnTimerTick});
    Dispatcher::Unsubscribe(EventId::FriendInviteSuccess, {this, &RefillGasTank::OnFriendInviteSuccess});
}

void RefillGasTank::ShowRefillGasTankWindow() {
    if (ProfileInfo::IsFullTank()) return;
    GUIPager::SetActivePage(kPageName, true);
    const std::string parameters[] = {kRefillTextParameter};
    HelpTools::SetTextToAllLabelsInCollection(lblRefillAllGas, Localizer::GetText("lblRefillGasTank", parameters));
    if (SpriteFromRes* character = mainCharacterTexture.Get()) character->SetupCharacterTexture(false);
    LastFriendInviteChanged();
}

void RefillGasTank::UpdateFuel() {
    const double fuel = ProfileInfo::Fuel();
    if (fuel >= ProfileInfo::MaxFuel()) {
        if (ui::TextMesh* label = timer.Get()) label->SetText(GetTimeForTimer(0));
        return;
    }
    const double perUnit = GameData::refuellingTime;
    // The fraction of the fuel is the progress of the unit being filled. With fuel 3.25, a tank of
    // 5 and 600 seconds a unit, this gives 0.75 * 600 = 450 seconds, shown as 7:30, and the full
    // tank below takes 1.75 * 600 = 1050. A whole 3.0 gives the full 600, not zero.
    s_refillSecondsRemainingCell = RoundedSeconds((1.0 - (fuel - std::trunc(fuel))) * perUnit);
    if (ui::TextMesh* label = timer.Get()) label->SetText(GetTimeForTimer(s_refillSecondsRemainingCell));
    s_refillSecondsRemainingFull = RoundedSeconds((ProfileInfo::MaxFuel() - fuel) * perUnit);
}

std::string RefillGasTank::GetTimeForTimer(std::int32_t seconds) {
    // Minutes are not carried into hours: 3725 seconds give 62 minutes and 3725 - 3720 = 5
    // seconds, so 62:05.
    const std::int32_t minutes = seconds / 60;
    return fmt::format("{0}:{1:02}", minutes, seconds - 60 * minutes);
}

void RefillGasTank::BuyFuel() {
    if (ProfileInfo::Gold() < ProfileInfo::GoldForFullFuelTank() || ProfileInfo::IsFullTank()) return;
    if (m_isBusy) return;
    Http::Manager* manager = Http::Manager::Instance();
    if (manager == nullptr) return;
    // Blocks a second purchase while this one is pending. Both callbacks must clear it, or the buy
    // button would do nothing for the rest of the component's life.
    m_isBusy = true;
    // The answer may come after the component is gone, so both callbacks hold this Ref and test it
    // before touching a member.
    engine::Ref<RefillGasTank> self(this);
    Http::Manager::StartAsyncRequest(
        manager->CreateRequest(kBuyFullFuelPath),
        [self](Http::Response&) {
            if (!self) return;
            self->m_isBusy = false;
            GUIPager::Back();
            UpwardLink<PagesServices>::Get().LogFuelBought(ProfileInfo::Level(), ProfileInfo::Gold(),
                                                           ProfileInfo::GoldForFullFuelTank());
        },
        [self](Http::Response&) {
            if (self) self->m_isBusy = false;
        });
}

void RefillGasTank::Cancel() {
    GUIPager::Back();
    UpwardLink<PagesServices>::Get().LogFuelWindowClosed(ProfileInfo::Level(), ProfileInfo::Gold());
}

void RefillGasTank::InviteFriends() { UpwardLink<PagesServices>::Get().InviteFriends(); }

void RefillGasTank::LastFriendInviteChanged() {
    if (engine::GameObject* badge = inviteBonus.Get()) {
        badge->SetActive(UpwardLink<PagesServices>::Get().IsBonusForInviteAvailable());
    }
    if (HorizontalLayout* row = inviteButtonLayout.Get()) row->Align();
}

void RefillGasTank::OnFriendInviteSuccess(EventId, EventInfo*) {
    // Cancel steps back from the current page, so it may run only when this window is the active
    // one; otherwise a successful invitation would leave some other page.
    const std::string* active = GUIPager::ActivePageName();
    if (active != nullptr && *active == kPageName) Cancel();
}
