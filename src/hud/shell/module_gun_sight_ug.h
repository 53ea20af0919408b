// `Module_GunSightUG`: the `Ugrastan` gun sight: one sight object (crosshair and two braces) that
// the own tank places on its gun's line and the aiming code on an aimed enemy; its look follows
// `TargetAimed`, the braces spread at a shot and close in as the gun reloads, and a frame sized to
// the locked enemy follows `TargetLockChanged`. Hidden until the first shot for a player in the
// battle lesson. Handles `MainTankAppeared`, `BattleEnd`, `TargetAimed`, `TargetLockChanged`
// (priority 3). A module under "SpriteCamera/GunSight"; main thread only.
#pragma once

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "src/hud/shell/gun_sight_module.h"

namespace ui {
class BaseSprite;
class SlicedSprite;
}  // namespace ui
class VehicleController;

class Module_GunSightUG : public GunSightModule {
public:
    enum class States : std::int32_t { Static = 0, Target = 1 };

    engine::Ref<engine::GameObject> gunsightWrapper;
    engine::Ref<ui::BaseSprite> leftBrace;
    engine::Ref<ui::BaseSprite> rightBrace;
    engine::Ref<ui::BaseSprite> sprCrosshair;
    float additiveX = 40.0f;
    engine::Ref<engine::GameObject> targetLockGunsightWrapper;
    engine::Ref<ui::SlicedSprite> targetLockGunsight;
    engine::Vector2 minTargetLockGunsightSize;

    States State() const { return state; }
    // Names the sprites after the state, also when it does not change.
    void SetState(States value);
    VehicleController* LockedTarget() const { return lockedTarget.Get(); }

    void ShowTargetGunSight(engine::Vector3 position, float distance) override;
    void HideTargetGunSight() override;
    void ShowStaticGunSight(engine::Vector3 position) override;
    void HideStaticGunSight() override {}

    void Awake() override;

protected:
    void OnOwnTargetAimed(bool aimed) override { SetState(aimed ? States::Target : States::Static); }
    void OnTargetLockChanged(std::int32_t playerId, bool locked) override;
    void UpdateWithOwnVehicle(VehicleController& own) override;

private:
    void UpdateBraces(VehicleController& own);
    void UpdateLockFrame();

    float initialPos = 0.0f;
    float maxPos = 0.0f;
    float curPos = 0.0f;
    engine::Ref<VehicleController> lockedTarget;
    std::vector<engine::Vector3> targetBoundPoints;
    States state = States::Static;
};
