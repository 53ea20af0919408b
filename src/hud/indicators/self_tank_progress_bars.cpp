/*
 * Feeds the own vehicle's bars along two paths. Armour is event-driven: the handlers subscribed in
 * `Awake` end in `Refresh`, which reads the current values from the vehicle. Reload is polled:
 * `Update` calls the virtual `UpdateReloadBars` each frame while an own vehicle exists, and the
 * two derived classes replace that step while inheriting the armour path unchanged. The
 * `SelfTankProgressBarsVY` variant also needs its `Start` to have picked the bar it copies.
 */
#include "src/hud/indicators/self_tank_progress_bars.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/base_sprite.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/hud/controls/fire_button_switcher_to_super_weapon.h"
#include "src/hud/shell/battle_gui.h"
#include "src/hud/shell/gun_sight_placement.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/weapon.h"

KR_COMPONENT(SelfTankProgressBars, KR_FIELD(armorProgressBar), KR_FIELD(weaponReloadProgressBar));
KR_DERIVED_COMPONENT(SelfTankProgressBarsVY, SelfTankProgressBars, KR_FIELD(mGunSprite),
                     KR_FIELD(minValueToStartBlinking), KR_FIELD(rocketBarSourceTouch),
                     KR_FIELD(superWeaponBarSourceTouch), KR_FIELD(rocketBarSourceNonTouch),
                     KR_FIELD(superWeaponBarSourceNonTouch));
KR_DERIVED_COMPONENT(SelfHelicopterProgressBars, SelfTankProgressBars, KR_FIELD(ircmReloadProgressBar));

namespace {

// A vehicle without a weapon of this type reads as 0, so its bar is drawn empty instead of keeping
// an old value.
float ReloadOf(const VehicleController& own, ShellType type) {
    const Weapon* weapon = own.GetWeapon(type);
    return weapon != nullptr ? weapon->ReloadingProgress() : 0.0f;
}

void SetAlpha(ui::BaseSprite& sprite, float alpha) {
    engine::Color color = sprite.color();
    color.a = alpha;
    sprite.SetColor(color);
}

}  // namespace

// The handlers are bound to `this`, so each subscription here needs its counterpart in
// `OnDestroy`; otherwise the dispatcher would keep calling a destroyed component.
void SelfTankProgressBars::Awake() {
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &SelfTankProgressBars::OnRefresh},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankHealthChanged, {this, &SelfTankProgressBars::OnOwnEvent},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankRespawned, {this, &SelfTankProgressBars::OnOwnEvent}, 1);
}

void SelfTankProgressBars::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &SelfTankProgressBars::OnRefresh});
    Dispatcher::Unsubscribe(EventId::TankHealthChanged, {this, &SelfTankProgressBars::OnOwnEvent});
    Dispatcher::Unsubscribe(EventId::TankRespawned, {this, &SelfTankProgressBars::OnOwnEvent});
}

void SelfTankProgressBars::Refresh() {
    const VehicleController* own = BattleState::MyVehicle();
    if (own == nullptr || !armorProgressBar) return;
    const std::int32_t maxArmor = own->MaxArmor();
    // The casts keep the fraction that integer division would drop: armour 150 of 200 gives 0.75,
    // not 0.
    armorProgressBar->SetPercentage(maxArmor > 0 ? static_cast<float>(own->Armor()) / static_cast<float>(maxArmor)
                                                 : 0.0f);
}

void SelfTankProgressBars::Update() {
    if (VehicleController* own = BattleState::MyVehicle()) UpdateReloadBars(*own);
}

void SelfTankProgressBars::UpdateReloadBars(VehicleController& own) {
    if (weaponReloadProgressBar) weaponReloadProgressBar->SetPercentage(GunSightPlacement::WeaponReloadingProgress(own));
}

void SelfTankProgressBars::OnRefresh(EventId, EventInfo*) { Refresh(); }

void SelfTankProgressBars::OnOwnEvent(EventId id, EventInfo* info) {
    // Stays -1 when the payload has neither expected type, meaning that no player could be read
    // from the event.
    std::int32_t playerId = -1;
    if (const auto* health = dynamic_cast<const EventInfo_II*>(info); health != nullptr && id == EventId::TankHealthChanged) {
        playerId = health->int1;
    } else if (const auto* respawned = dynamic_cast<const EventInfo_I*>(info)) {
        playerId = respawned->int1;
    }
    // The payload serves only to tell whose event it is; the armour shown comes from the vehicle
    // itself inside `Refresh`.
    if (playerId == BattleState::MyPlayerId()) Refresh();
}

// The source bar is chosen once, from the weapon mode and the control layout at this moment; a
// later change of either does not move `currentProgressBar`. Without a fire switcher the rocket
// bar is taken.
void SelfTankProgressBarsVY::Start() {
    const FireButtonSwitcherToSuperWeapon* fireSwitch = FireButtonSwitcherToSuperWeapon::Instance();
    isSuperWeaponUse = fireSwitch != nullptr && fireSwitch->IsSuperWeaponUse();
    if (BattleGUI::IsTargetPlatformForShowingJoysticks()) {
        currentProgressBar = isSuperWeaponUse ? superWeaponBarSourceTouch : rocketBarSourceTouch;
    } else {
        currentProgressBar = isSuperWeaponUse ? superWeaponBarSourceNonTouch : rocketBarSourceNonTouch;
    }
    if (mGunSprite) SetAlpha(*mGunSprite, 0.0f);
}

void SelfTankProgressBarsVY::UpdateReloadBars(VehicleController& own) {
    if (weaponReloadProgressBar && currentProgressBar) {
        const float source = currentProgressBar->Percentage();
        // A source at exactly 0 is shown as a full bar, while any other value is copied as it is:
        // 0 becomes 1, 0.4 stays 0.4.
        weaponReloadProgressBar->SetPercentage(source == 0.0f ? 1.0f : source);
    }
    const float r = GunSightPlacement::WeaponReloadingProgress(own);
    // The sprite follows the main weapon's own reload, not the copied bar. With a threshold of
    // 0.3, a reload of 0.2 keeps it invisible and 0.5 gives it alpha 0.5, so it appears with a
    // jump at the threshold.
    if (mGunSprite) SetAlpha(*mGunSprite, r >= minValueToStartBlinking ? r : 0.0f);
}

// Does not call the base version, which would write the main weapon's reload into the same
// `weaponReloadProgressBar`.
void SelfHelicopterProgressBars::UpdateReloadBars(VehicleController& own) {
    if (weaponReloadProgressBar) weaponReloadProgressBar->SetPercentage(ReloadOf(own, ShellType::Missile_SACLOS));
    if (ircmReloadProgressBar) ircmReloadProgressBar->SetPercentage(ReloadOf(own, ShellType::IRCM));
}
