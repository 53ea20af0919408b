// `Module_GunSightCL`: the `Corvell` sight: a static object placed at once while it is on (from the
// own vehicle's entry and each respawn) and a target object shown exactly in `Target`, whose two
// rings turn in opposite directions while it shows. A module under "SpriteCamera/GunSight"; main
// thread only.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/hud/shell/gun_sight_module.h"

namespace ui {
class BaseSprite;
}

class Module_GunSightCL : public GunSightModule {
public:
    enum class States : std::int32_t { Static = 0, Target = 1 };

    engine::Ref<engine::GameObject> staticGunsight;
    engine::Ref<engine::GameObject> targetGunsight;
    engine::Ref<ui::BaseSprite> innerSprite;
    engine::Ref<ui::BaseSprite> outerSprite;
    float innerRotationSpeed = 50.0f;
    float outerRotationSpeed = -50.0f;

    States State() const { return state; }
    void SetState(States value);

    void ShowTargetGunSight(engine::Vector3 position, float distance) override;
    void HideTargetGunSight() override;
    void ShowStaticGunSight(engine::Vector3 position) override;
    void HideStaticGunSight() override {}

    void Awake() override;

protected:
    void OnMainTankAppeared() override { ShowStaticObject(); }
    void OnOwnVehicleRespawned() override { ShowStaticObject(); }
    void OnOwnTargetAimed(bool aimed) override { SetState(aimed ? States::Target : States::Static); }
    void OnOwnVehicleKilled() override;
    void UpdateWithOwnVehicle(VehicleController& own) override;

private:
    void ShowStaticObject();

    States state = States::Static;
};
