/*
 * Two independent components that turn battle events into sprite changes: one shows or hides the
 * fixed sight as the own player's aim changes, the other recolours the missile mark. Neither runs
 * per frame, so the screen keeps the result of the last event that passed the checks.
 */
#include "src/hud/shell/gun_sights_gvt.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/weapon.h"

KR_COMPONENT(StaticGunSightGVT, KR_FIELD(sprStaticGunSight), KR_FIELD(activeColor), KR_FIELD(inactiveColor));
KR_COMPONENT(GunSightGVT, KR_FIELD(sprMissileAimed), KR_FIELD(missileAimedActiveColor),
             KR_FIELD(missileAimedInactiveColor));

void StaticGunSightGVT::Awake() {
    Dispatcher::Subscribe(EventId::TargetAimed, {this, &StaticGunSightGVT::OnTargetAimed}, Dispatcher::NORMAL_PRIORITY);
}

void StaticGunSightGVT::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::TargetAimed, {this, &StaticGunSightGVT::OnTargetAimed});
}

void StaticGunSightGVT::OnTargetAimed(EventId, EventInfo* info) {
    const auto* aimed = dynamic_cast<const EventInfo_IIB*>(info);
    // `int1` is the aiming player; other players' aim must not touch this sight.
    if (aimed == nullptr || aimed->int1 != BattleState::MyPlayerId() || !sprStaticGunSight) return;
    // The flag works inverted: aimed gives the inactive colour and hides the object, not aimed
    // gives the active colour and shows it.
    sprStaticGunSight->SetColor(aimed->bool1 ? inactiveColor : activeColor);
    sprStaticGunSight->gameObject()->SetActive(!aimed->bool1);
}

// Looked up at each call and not kept, since the own vehicle may be absent.
Weapon* GunSightGVT::GetWeapon() {
    const VehicleController* own = BattleState::MyVehicle();
    return own != nullptr ? own->GetWeapon(ShellType::Missile_SACLOS) : nullptr;
}

void GunSightGVT::Awake() {
    Dispatcher::Subscribe(EventId::SecondaryWeaponUsed, {this, &GunSightGVT::OnSecondaryWeaponUsed},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::SACLOSLaunchRequired, {this, &GunSightGVT::OnLaunchRequired},
                          Dispatcher::NORMAL_PRIORITY);
    // The mark starts dimmed and lights up only when a launch request finds the missile ready.
    SetMarkColor(missileAimedInactiveColor);
}

void GunSightGVT::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::SecondaryWeaponUsed, {this, &GunSightGVT::OnSecondaryWeaponUsed});
    Dispatcher::Unsubscribe(EventId::SACLOSLaunchRequired, {this, &GunSightGVT::OnLaunchRequired});
}

void GunSightGVT::OnLaunchRequired(EventId, EventInfo* info) {
    const auto* required = dynamic_cast<const EventInfo_B*>(info);
    if (required == nullptr) return;
    Weapon* weapon = GetWeapon();
    // The null test must stand before `IsReady`. A request with a false flag, a missing weapon or
    // an unready one all dim the mark.
    const bool ready = required->bool1 && weapon != nullptr && weapon->IsReady();
    SetMarkColor(ready ? missileAimedActiveColor : missileAimedInactiveColor);
}

void GunSightGVT::OnSecondaryWeaponUsed(EventId, EventInfo* info) {
    const auto* used = dynamic_cast<const EventInfo_IIIV*>(info);
    if (used == nullptr || used->int1 != BattleState::MyPlayerId()) return;
    // `int1` is the shooter and `int2` the shell type; any other secondary weapon leaves the
    // mark's colour as it was.
    if (used->int2 == static_cast<std::int32_t>(ShellType::Missile_SACLOS)) SetMarkColor(missileAimedInactiveColor);
}

void GunSightGVT::SetMarkColor(engine::Color color) {
    if (sprMissileAimed) sprMissileAimed->SetColor(color);
}
