/*
 * Passes battle events and the frame tick on to the hooks a title's sight overrides. `Awake` and
 * `OnDestroy` walk one shared event table, and the single handler `OnEvent` casts each payload and
 * picks the hook. Aim, death and respawn events that carry a player id go on only for the own
 * player.
 */
#include "src/hud/shell/gun_sight_module.h"

#include <array>

#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/profile_info.h"
#include "src/hud/shell/hud_event_check.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

// An event added here also needs a case in `OnEvent`, whose default branch ignores it silently.
constexpr std::array kGunSightModuleEvents = {
    EventId::MainTankAppeared, EventId::BattleEnd,       EventId::TargetAimed,
    EventId::TankKilled,       EventId::TankRespawned,   EventId::MyTankRespawned,
    EventId::ZoomStateChanged, EventId::OnStatTableChangeVisibility, EventId::TargetLockChanged,
};

bool IsOwn(std::int32_t playerId) { return playerId == BattleState::MyPlayerId(); }

}  // namespace

void GunSightModule::Awake() {
    InterfaceModuleBase::Awake();
    for (const EventId id : kGunSightModuleEvents) Dispatcher::Subscribe(id, {this, &GunSightModule::OnEvent}, Dispatcher::NORMAL_PRIORITY);
}

void GunSightModule::OnDestroy() {
    InterfaceModuleBase::OnDestroy();
    for (const EventId id : kGunSightModuleEvents) Dispatcher::Unsubscribe(id, {this, &GunSightModule::OnEvent});
}

void GunSightModule::Update() {
    VehicleController* own = BattleState::MyVehicle();
    if (own == nullptr) return;
    // The flag makes this a one-time show; without it each frame of firing during the lesson would
    // call `SetActive(true)` again and override a hide made in between.
    if (!ProfileInfo::IsBattleTutorialCompleted() && !wasGunSightEnabledForTutorialLesson && own->PrimaryFireIsOn) {
        wasGunSightEnabledForTutorialLesson = true;
        SetActive(true);
    }
    UpdateWithOwnVehicle(*own);
}

void GunSightModule::OnEvent(EventId id, EventInfo* info) {
    switch (id) {
        case EventId::MainTankAppeared:
            // Before the lesson is completed the module is not shown here and `Update` does it
            // instead; the hook runs in both cases.
            if (ProfileInfo::IsBattleTutorialCompleted()) SetActive(true);
            OnMainTankAppeared();
            return;
        case EventId::BattleEnd: SetActive(false); return;
        case EventId::TargetAimed:
            if (const auto* aimed = dynamic_cast<const EventInfo_IIB*>(info); aimed != nullptr && IsOwn(aimed->int1)) {
                OnOwnTargetAimed(aimed->bool1);
            }
            return;
        case EventId::TankKilled:
            // `ReadKilled` has already checked who sent the event, so only the id is left to
            // compare.
            if (const auto victim = HudEventCheck::ReadKilled(info); victim && IsOwn(*victim)) OnOwnVehicleKilled();
            return;
        case EventId::TankRespawned:
            if (const auto* respawned = dynamic_cast<const EventInfo_I*>(info); respawned != nullptr && IsOwn(respawned->int1)) {
                OnOwnVehicleRespawned();
            }
            return;
        // Shares its hook with `TankRespawned`, so an override should bear being called twice.
        case EventId::MyTankRespawned: OnOwnVehicleRespawned(); return;
        case EventId::ZoomStateChanged:
            if (const auto* zoomed = dynamic_cast<const EventInfo_B*>(info)) OnZoomStateChanged(zoomed->bool1);
            return;
        case EventId::OnStatTableChangeVisibility:
            if (const auto* shown = dynamic_cast<const EventInfo_B*>(info)) OnStatTableChangeVisibility(shown->bool1);
            return;
        case EventId::TargetLockChanged:
            // No `IsOwn` test here, because `int1` is the locked enemy's id.
            if (const auto* lock = dynamic_cast<const EventInfo_IB*>(info)) OnTargetLockChanged(lock->int1, lock->bool1);
            return;
        default: return;
    }
}
