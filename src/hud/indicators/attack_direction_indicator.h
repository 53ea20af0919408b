// Arrows toward whoever damages the local player's vehicle. `AttackDirectionIndicator` is one arrow
// turned at the hit relative to the battle camera that fades exponentially.
// `AttackDirectionIndicatorMultiManager` hands each hit to a pool of `AttackDirectionIndicatorMulti`
// arrows: an arrow already showing the attacker takes the hit before a free one, and each follows its
// attacker relative to the own turret, shows the last damage, holds and fades linearly. The managers
// handle `TankDamageApplied` (priority 3, creation to destruction), counting a hit only from the
// victim's owner; each pool arrow handles `BeforeReconnecting`. Components; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/vector3.h"
#include "src/core/event_id.h"

namespace ui {
class BaseSprite;
class TextMesh;
}  // namespace ui
class EventInfo;
class VehicleController;

class AttackDirectionIndicator : public engine::Behaviour {
public:
    engine::Ref<ui::BaseSprite> indicator;
    engine::Ref<engine::Transform> wrapper;
    float fadeOutSpeed = 1.5f;

    void Awake() override;
    void OnDestroy() override;

private:
    void DetermineAtackDirectrion(EventId id, EventInfo* info);
    engine::Routine IndicatorFadeOut();

    engine::Ref<VehicleController> attacker;
    engine::Color indicatorColor;
    engine::RoutineHandle fade;
};

class AttackDirectionIndicatorMulti : public engine::Behaviour {
public:
    engine::Ref<ui::BaseSprite> sprIndicator;
    engine::Ref<ui::TextMesh> lblDamage;
    engine::Ref<engine::Transform> wrapper;
    float duration = 1.5f;
    float fadeOutDuration = 0.5f;

    VehicleController* Attacker() const;
    void Indicate(VehicleController& by, std::int32_t damage);
    // Free, or already showing `by`.
    bool CheckAvailability(const VehicleController& by) const;
    // The arrow's 2D direction in the own turret's frame (the hull's without a turret).
    static engine::Vector3 CalcShotDirection(VehicleController& own, VehicleController& by);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetValues();
    void SetAlpha(float alpha);
    void SetShown(bool shown);
    engine::Routine Fading();
    void OnReconnect(EventId id, EventInfo* info);

    std::int32_t damage = 0;
    engine::Color indicatorColor;
    engine::Color labelColor;
    engine::Ref<VehicleController> attacker;
    engine::RoutineHandle fading;
};

class AttackDirectionIndicatorMultiManager : public engine::Behaviour {
public:
    // In priority order.
    std::vector<engine::Ref<AttackDirectionIndicatorMulti>> indicators;

    void Awake() override;
    void OnDestroy() override;

private:
    void DetermineAtackDirectrion(EventId id, EventInfo* info);
};
