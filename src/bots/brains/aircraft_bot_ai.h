// `AircraftBotAI`: the brain of a bot aircraft. It needs no path: it steers straight at a destination drawn inside the map's warning volume (around a
// side's epicentre in a team battle) or, with a target, at an aim point 300 from it, turning the
// wish into a yaw axis, a pitch axis and a throttle. The aircraft brain presses fire with the
// target near the nose and in range and launches the guided missile with a complete lock. Created by
// the aircraft bot controller on the master. Owned by its vehicle's controller; main thread only.
#pragma once

#include "src/bots/bot_ai.h"

class AircraftController;
namespace physics {
class Collider;
}

class AircraftBotAI : public BotAI {
public:
    static constexpr float TARGET_POSITION_OFFSET_MAX = 300.0f;
    // A destination this far away, or farther, gives the full throttle.
    static constexpr float FULL_THROTTLE_DISTANCE = 1000.0f;

    explicit AircraftBotAI(VehicleController& vehicle);

    float ThrottleLevelInputLevelInputAxis() const { return botThrottleLevelInputAxis; }
    // The aim point lies ahead of the nose.
    bool TargetIsInFront() const;
    // The target's position and the offset, pulled into the warning volume.
    engine::Vector3 TargetPosition() const;
    // A point with whole offsets from the box's centre within `accuracy` of its half-size, pulled
    // into the collider.
    static engine::Vector3 FindRandomPointInsideCollider(const physics::Collider& collider, float accuracy);

    engine::Routine CheckingIfStuck() override;
    void OnStateChange() override {}
    // Whole offsets from -radius to radius - 1 on each axis, pulled into the warning volume.
    engine::Vector3 FindRandomPointNearPosition(engine::Vector3 position, std::int32_t radius) override;
    // Toward `PositionToMove` (the aim point while a target is held): axes of at most 0.5 and the
    // throttle by the distance; all 0 in the tutorial's fire lesson.
    void Move(bool forwards) override;
    void Move(float /*speed*/, float /*rotSpeed*/) override {}
    engine::Routine NormalStateUpdating() override { return MovingEveryFrame(); }
    engine::Routine OneShotStateUpdating() override { return MovingEveryFrame(); }
    engine::Routine RevengeStateUpdating() override { return RevengeMoving(false); }
    engine::Routine StopStateUpdating() override;
    engine::Routine StuckStateUpdating() override;
    engine::Routine TakingBonusStateUpdating() override { return MovingEveryFrame(); }
    engine::Routine PathUpdating() override { return FindingPosition(); }
    bool RotateToWaypoint() override { return false; }
    engine::Routine Fire() override;
    bool FindPath() override { return true; }
    // Then the guided missile when the aircraft's lock is complete and it holds a target.
    void CheckIfFireNeed() override;
    // A new target draws a new aim-point offset on its lower-z side; none keeps the last.
    void OnTargetChanged(VehicleController* target) override;
    void FindPositionToMove() override;
    engine::Routine Shooting() override;

    engine::Vector3 targetPositionOffset;
    engine::Vector3 dirToTargetNormalized;

protected:
    bool InFireLesson() const;

    float botThrottleLevelInputAxis = 0.0f;
    // None when the vehicle is no aircraft.
    AircraftController* thisAircraft = nullptr;
};
