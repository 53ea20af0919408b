// The single target sights that grow nearer: `Module_GunSightPV` (`Polvane`), `Module_GunSightQB`
// (`Quibbit`), `Module_GunSightZK` (`Zundrak`, whose look follows the zoom) and
// `Module_GunSightDQ` (`Dolquay`, with the ships' turret indicator; a static call hides its target
// sight). The target call shows the sight scaled (2s, 2s, 1) with s = clamp(25 / distance, min,
// max) and smoothed; the own vehicle's death hides it. Modules under "SpriteCamera/GunSight"; main
// thread only.
#pragma once

#include "platform/engine/ref.h"
#include "src/hud/shell/gun_sight_module.h"

namespace ui {
class BaseSprite;
}
namespace engine {
class Transform;
}

class ScaledGunSight : public GunSightModule {
public:
    enum class States : std::int32_t { Standart = 0, Zoomed = 1 };

    float minGunsightScale = 0.8f;
    float maxGunsightScale = 1.0f;

    States State() const { return state; }
    virtual void SetState(States value) { state = value; }

    void ShowTargetGunSight(engine::Vector3 position, float distance) override;
    void HideTargetGunSight() override;
    void ShowStaticGunSight(engine::Vector3 /*position*/) override {}
    void HideStaticGunSight() override {}

    void Awake() override;

protected:
    void OnOwnVehicleKilled() override { HideTargetGunSight(); }
    void OnZoomStateChanged(bool zoomed) override { SetState(zoomed ? States::Zoomed : States::Standart); }
    virtual ui::BaseSprite* Sight() const = 0;
    // Where the smoothing starts: the sight's own position.
    virtual engine::Vector3 SmoothingReference() const;
    virtual bool ScalesWithDistance() const { return true; }

    States state = States::Standart;
};

class Module_GunSightPV : public ScaledGunSight {
public:
    engine::Ref<ui::BaseSprite> targetGunSight;

protected:
    ui::BaseSprite* Sight() const override { return targetGunSight.Get(); }
};

class Module_GunSightQB : public ScaledGunSight {
public:
    engine::Ref<ui::BaseSprite> gunsightWrapper;

protected:
    ui::BaseSprite* Sight() const override { return gunsightWrapper.Get(); }
};

class Module_GunSightZK : public ScaledGunSight {
public:
    engine::Ref<ui::BaseSprite> targetGunSight;

    // Names the sprite "gunsight_" + the state in lower case; zoomed, the scale is (2, 2, 1).
    void SetState(States value) override;
    void Awake() override;

protected:
    ui::BaseSprite* Sight() const override { return targetGunSight.Get(); }
    // The module wrapper's position.
    engine::Vector3 SmoothingReference() const override;
    bool ScalesWithDistance() const override { return state == States::Standart; }
};

class Module_GunSightDQ : public ScaledGunSight {
public:
    engine::Ref<ui::BaseSprite> targetGunSight;
    engine::Ref<engine::Transform> indicatorRotationTurret;
    float ratioMoveIndicator = 3.0f;

    // The indicator's local x becomes ratio × angle + 960.
    void MoveIndicatorRotationTurret(float deltaAngle);
    void ShowStaticGunSight(engine::Vector3 /*position*/) override { HideTargetGunSight(); }

protected:
    ui::BaseSprite* Sight() const override { return targetGunSight.Get(); }
};
