// `Module_GunSightLK`: the `Lokmara` sight: one wrapper that the module itself keeps on the own
// turret's line after every frame, exact on the first placement after the vehicle's entry or
// respawn and eased in later (a fraction `staticSpeed` × frame time of the way); the aiming code
// moves it smoothed while an enemy is aimed at. Hidden with the stat table. A module under
// "SpriteCamera/GunSight"; main thread only.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/hud/shell/gun_sight_module.h"

class Module_GunSightLK : public GunSightModule {
public:
    enum class States : std::int32_t { Static = 0, Target = 1 };
    // How far ahead of the turret the static sight points.
    static constexpr float kStaticSightDistance = 2000.0f;

    engine::Ref<engine::GameObject> gunsightWrapper;
    float staticSpeed = 5.0f;

    States State() const { return state; }
    void SetState(States value);

    void ShowTargetGunSight(engine::Vector3 position, float distance) override;
    void HideTargetGunSight() override {}
    void ShowStaticGunSight(engine::Vector3 position) override;
    void HideStaticGunSight() override;

    void LateUpdate() override;

protected:
    void OnMainTankAppeared() override;
    void OnOwnVehicleRespawned() override;
    void OnOwnTargetAimed(bool aimed) override { SetState(aimed ? States::Target : States::Static); }
    void OnOwnVehicleKilled() override { HideStaticGunSight(); }
    void OnStatTableChangeVisibility(bool shown) override { SetActive(!shown); }

private:
    void ShowWrapperExactlyNext();

    States state = States::Static;
    bool instantlySetPosition = false;
};
