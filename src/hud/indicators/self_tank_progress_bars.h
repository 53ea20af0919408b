// The own vehicle's bars: `SelfTankProgressBars` shows the armour (refreshed on `MainTankAppeared`,
// the own `TankHealthChanged` and the own `TankRespawned`) and the main weapon's reload every
// frame. `SelfTankProgressBarsVY` (`Vyndral`) mirrors the fire control's rocket or super-weapon bar
// and fades the gun sprite in with the reload; `SelfHelicopterProgressBars` shows the guided
// missile's and the flares' reloads. Components of the battle interface; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

namespace ui {
class BaseSprite;
}
class EventInfo;
class ProgressBar;
class VehicleController;

class SelfTankProgressBars : public engine::Behaviour {
public:
    engine::Ref<ProgressBar> armorProgressBar;
    engine::Ref<ProgressBar> weaponReloadProgressBar;

    // Armour over the record's maximum; 0 for a maximum of 0; nothing without an own vehicle.
    void Refresh();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // Every frame while the own vehicle exists.
    virtual void UpdateReloadBars(VehicleController& own);

private:
    void OnRefresh(EventId id, EventInfo* info);
    void OnOwnEvent(EventId id, EventInfo* info);
};

class SelfTankProgressBarsVY : public SelfTankProgressBars {
public:
    engine::Ref<ui::BaseSprite> mGunSprite;
    float minValueToStartBlinking = 0.0f;
    engine::Ref<ProgressBar> rocketBarSourceTouch;
    engine::Ref<ProgressBar> superWeaponBarSourceTouch;
    engine::Ref<ProgressBar> rocketBarSourceNonTouch;
    engine::Ref<ProgressBar> superWeaponBarSourceNonTouch;

    void Start() override;

protected:
    void UpdateReloadBars(VehicleController& own) override;

private:
    bool isSuperWeaponUse = false;
    engine::Ref<ProgressBar> currentProgressBar;
};

class SelfHelicopterProgressBars : public SelfTankProgressBars {
public:
    engine::Ref<ProgressBar> ircmReloadProgressBar;

protected:
    void UpdateReloadBars(VehicleController& own) override;
};
