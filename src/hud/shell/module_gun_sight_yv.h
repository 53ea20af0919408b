// `Module_GunSightYV`: the `Yorvath` sight: a static wrapper placed at once, a target wrapper shown
// exactly in `Target` and smoothed from the module wrapper's position, and the aircraft's
// missile-lock bar, emptied whenever the target sight hides. A module under
// "SpriteCamera/GunSight"; main thread only.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/hud/shell/gun_sight_module.h"

class ProgressBarSectored;

class Module_GunSightYV : public GunSightModule {
public:
    enum class States : std::int32_t { Static = 0, Target = 1 };

    engine::Ref<engine::GameObject> staticGunSightWrapper;
    engine::Ref<engine::GameObject> targetGunSightWrapper;
    engine::Ref<ProgressBarSectored> targetLockedBar;

    States State() const { return state; }
    void SetState(States value);

    void ShowTargetGunSight(engine::Vector3 position, float distance) override;
    void HideTargetGunSight() override;
    void ShowStaticGunSight(engine::Vector3 position) override;
    void HideStaticGunSight() override {}
    IProgressBar* TargetLockedProgressBar() override;

    void Awake() override;

protected:
    void OnOwnTargetAimed(bool aimed) override { SetState(aimed ? States::Target : States::Static); }
    void OnOwnVehicleKilled() override;

private:
    States state = States::Static;
};
