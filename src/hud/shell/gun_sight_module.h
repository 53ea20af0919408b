// `GunSightModule`: what the titles' gun-sight modules share: shown on `MainTankAppeared` once the
// battle lesson is done (else at the first shot of the own vehicle), hidden at `BattleEnd`; the
// own player's `TargetAimed`, death, respawn, zoom changes and the stat table reach the hooks
// below. Subscribes at priority 3 after the module's creation and leaves after its destruction.
// A module under "SpriteCamera/GunSight"; main thread only.
#pragma once

#include "src/core/event_id.h"
#include "src/gui/widgets/interface_module_base.h"
#include "src/hud/shell/i_gun_sight.h"

class VehicleController;

class GunSightModule : public InterfaceModuleBase, public IGunSight {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // After the module's own show on `MainTankAppeared`.
    virtual void OnMainTankAppeared() {}
    // `TargetAimed` of the own player.
    virtual void OnOwnTargetAimed(bool /*aimed*/) {}
    virtual void OnOwnVehicleKilled() {}
    // `TankRespawned` of the own player and `MyTankRespawned`.
    virtual void OnOwnVehicleRespawned() {}
    virtual void OnZoomStateChanged(bool /*zoomed*/) {}
    virtual void OnStatTableChangeVisibility(bool /*shown*/) {}
    // `TargetLockChanged`: the locked enemy's player id, or none.
    virtual void OnTargetLockChanged(std::int32_t /*playerId*/, bool /*locked*/) {}
    // Every frame while the own vehicle exists, after the lesson's check.
    virtual void UpdateWithOwnVehicle(VehicleController& /*own*/) {}

private:
    void OnEvent(EventId id, EventInfo* info);

    bool wasGunSightEnabledForTutorialLesson = false;
};
