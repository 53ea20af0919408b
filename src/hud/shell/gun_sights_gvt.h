// The `Gorvint` helicopter's sight parts beside the plain 2D sight: `StaticGunSightGVT` hides the
// fixed sight while the own player aims at an enemy (`TargetAimed`); `GunSightGVT` colours the
// guided-missile mark when a guided launch is asked for (`SACLOSLaunchRequired`) and the missile is
// ready, and dims it when the own missile leaves (`SecondaryWeaponUsed`). Components of the
// battle interface; priority 3 from creation to destruction; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

namespace ui {
class BaseSprite;
class SlicedSprite;
}  // namespace ui
class EventInfo;
class Weapon;

class StaticGunSightGVT : public engine::Behaviour {
public:
    engine::Ref<ui::BaseSprite> sprStaticGunSight;
    engine::Color activeColor = engine::Color::white();
    engine::Color inactiveColor = engine::Color::white();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnTargetAimed(EventId id, EventInfo* info);
};

class GunSightGVT : public engine::Behaviour {
public:
    engine::Ref<ui::SlicedSprite> sprMissileAimed;
    engine::Color missileAimedActiveColor = engine::Color::white();
    engine::Color missileAimedInactiveColor = engine::Color::white();

    // The own vehicle's guided-missile weapon, or null.
    static Weapon* GetWeapon();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLaunchRequired(EventId id, EventInfo* info);
    void OnSecondaryWeaponUsed(EventId id, EventInfo* info);
    void SetMarkColor(engine::Color color);
};
