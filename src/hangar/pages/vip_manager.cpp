/*
 * Keeps a local countdown in _expirationTime, seeded from the profile's expiry date and set again
 * by status and profile events while VIP time remains. Awake sends a VipStatusUpdated event that
 * comes back to the component's own handler, which updates the icons and starts the countdown.
 * EvaluateExpirationTime then reschedules itself until the time is used up, and _isTimerTicking
 * keeps a second chain from starting beside it.
 */
#include "src/hangar/pages/vip_manager.h"

#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/core/clock.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/pages/fuel_bar_manager.h"
#include "src/startup/localizer.h"

KR_COMPONENT(VIPManager, KR_FIELD(VipIcons), KR_FIELD(CommonIcons), KR_FIELD(VipDimmedIcons), KR_FIELD(TimeLabels));

namespace {

VIPManager* g_vIPManager = nullptr;
constexpr std::int32_t kStandardTank = 10;

}  // namespace

VIPManager* VIPManager::Instance() { return g_vIPManager; }

std::int64_t VIPManager::SecondsLeft() {
    // The clock is cut to whole seconds, so an expiry of 1000 at 990.8 leaves 10, not 9. A date
    // already past gives 0.
    const auto now = static_cast<std::int64_t>(std::trunc(GameData::CorrectedCurrentTimeStamp()));
    const std::int64_t left = static_cast<std::int64_t>(ProfileInfo::VIPExpirationDate()) - now;
    return left < 1 ? 0 : left;
}

void VIPManager::Awake() {
    g_vIPManager = this;
    Dispatcher::Subscribe(EventId::VipStatusUpdated, {this, &VIPManager::VipStatusUpdated_Handler},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer, {this, &VIPManager::VipStatusUpdated_Handler},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::PageChanged, {this, &VIPManager::PageChanged_Handler}, Dispatcher::NORMAL_PRIORITY);
    _expirationTime = SecondsLeft();
    EventInfo_B state(ProfileInfo::IsPlayerVIP());
    // The subscriptions and the seeded time must come before this event, because the handler it
    // reaches depends on both.
    Dispatcher::SendLocalEvent(EventId::VipStatusUpdated, &state);
}

void VIPManager::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::VipStatusUpdated, {this, &VIPManager::VipStatusUpdated_Handler});
    Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer, {this, &VIPManager::VipStatusUpdated_Handler});
    Dispatcher::Unsubscribe(EventId::PageChanged, {this, &VIPManager::PageChanged_Handler});
    // Clears the pointer only if it is still this one, so a manager that woke later stays
    // registered.
    if (g_vIPManager == this) g_vIPManager = nullptr;
}

void VIPManager::VipStatusUpdated_Handler(EventId, EventInfo* info) {
    if (GameData::CorrectedCurrentTimeStamp() >= ProfileInfo::VIPExpirationDate()) return;
    _expirationTime = SecondsLeft();
    // Only an event carrying an EventInfo_B touches the icons, and even then the status is taken
    // from ProfileInfo, not from the payload. Other events just correct the remaining time, which
    // a running countdown picks up at its next step.
    if (dynamic_cast<EventInfo_B*>(info) != nullptr) UpdateVipStatus(ProfileInfo::IsPlayerVIP());
    if (ProfileInfo::LastSessionVipStatus != ProfileInfo::IsPlayerVIP() && HangarController::FirstEnter()) {
        ProfileInfo::LastSessionVipStatus = ProfileInfo::IsPlayerVIP();
    }
}

void VIPManager::UpdateVipStatus(bool newStatus) {
    if (newStatus && !_isTimerTicking) EvaluateExpirationTime();
    for (const engine::Ref<engine::GameObject>& icon : VipIcons) {
        if (icon) icon->SetActive(newStatus);
    }
    for (const engine::Ref<engine::GameObject>& icon : CommonIcons) {
        if (icon) icon->SetActive(!newStatus);
    }
    for (const engine::Ref<ui::BaseSprite>& icon : VipDimmedIcons) {
        if (!icon) continue;
        engine::Color color = icon->color();
        color.a = newStatus ? 1.0f : TRANSPARENCY_RATE;
        icon->SetColor(color);
    }
    // Losing VIP shrinks a tank of the maximum size back to the standard one, unless a bonus tank
    // is held. Fuel above the new limit is cut: 14 becomes 10, while 7 stays 7.
    if (!newStatus && !FuelBarManager::HasBonusTank() && ProfileInfo::MaxFuel() == GameTitles::MAX_GAME_FUEL_AMOUNT) {
        ProfileInfo::SetMaxFuel(kStandardTank);
        if (ProfileInfo::Fuel() > kStandardTank) ProfileInfo::SetFuel(kStandardTank);
    }
}

void VIPManager::EvaluateExpirationTime() {
    _isTimerTicking = true;
    // Zero is shown for one step before VIP ends: starting from 2, the calls show 1, then 0, and
    // the third switches VIP off, two seconds after the first.
    if (_expirationTime <= 0) {
        _isTimerTicking = false;
        ProfileInfo::SetIsPlayerVIP(false);
        // Passing false cannot start the countdown again, as UpdateVipStatus does that only for
        // true.
        UpdateVipStatus(false);
        return;
    }
    SetExpirationTime(_expirationTime - 1);
    ShowTimer();
    Invoke(&VIPManager::EvaluateExpirationTime, 1.0f);
}

void VIPManager::ShowTimer() {
    m_expirationString = Clock::GetTimerString(_expirationTime, false);
    const std::string parameters[] = {m_expirationString};
    const std::string text = Localizer::GetText("lblVipTimer", parameters);
    for (const engine::Ref<ui::TextMesh>& label : TimeLabels) {
        if (label) label->SetText(text);
    }
}

void VIPManager::PageChanged_Handler(EventId, EventInfo*) {
    // Covers a VIP flag still set when no time is left, for example when the date had passed
    // before the hangar opened: the status handler returns early then and no countdown runs.
    if (!ProfileInfo::IsPlayerVIP() || _expirationTime != 0) return;
    ProfileInfo::SetIsPlayerVIP(false);
    _expirationTime = 0;
    ShowTimer();
}
