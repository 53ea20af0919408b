// `TankBotAI`: the brain of a bot ground vehicle. It picks destinations near its target, the
// opposing side or itself, asks the navigation mesh for a path, follows it corner by corner through
// the X (turn) and Y (throttle) axes, stops turning or driving when another vehicle is in the way,
// notices that it is stuck and backs out, and presses the fire button for its shots. The bot ground
// controllers create it on the master and point the turret themselves. The routines are in
// tank_bot_ai_routines.cpp. Owned by its vehicle's controller; main thread only.
#pragma once

#include <cstdint>

#include "platform/nav/nav_mesh_path.h"
#include "src/bots/bot_ai.h"

// The distances and reactions by which the brain's kinds differ; the ground vehicle's by
// default. A vessel keeps going where a tank stops or turns on the spot.
struct GroundBrainValues {
    // Throttle while turning at full rudder towards a corner abeam or behind.
    float cornerBehindThrottle = 0.0f;
    // The X axis once the ray towards the turn's side meets another vehicle.
    float sideBlockedX = 0.0f;
    // The Y axis once the sphere swept ahead meets another vehicle.
    float aheadBlockedY = 0.0f;
    // Throttle while turning towards the waypoint after backing out.
    float rotateToWaypointY = 0.0f;
    // Another vehicle this close makes the path update look again, with the own obstacle off.
    float crowdRadius = 10.0f;
    // Radii of the random destinations: in place of one that is no number, instead of an
    // unreachable bonus, around the target, the chosen side's epicentre, the own position.
    std::int32_t notANumberRadius = 25;
    std::int32_t bonusRadius = 30;
    std::int32_t targetRadius = 25;
    std::int32_t epicentreRadius = 30;
    std::int32_t ownRadius = 40;
    // How far from a candidate destination the navigation mesh may lie.
    float projectionDistance = 60.0f;
};

class TankBotAI : public BotAI {
public:
    static constexpr int kProjectionTries = 10;
    // The obstacle ray: raised this much over the vehicle's origin, this long.
    static constexpr float kObstacleRayHeight = 1.5f;
    static constexpr float kObstacleRayLength = 4.0f;

    using Values = GroundBrainValues;

    explicit TankBotAI(VehicleController& vehicle, const Values& values = Values{});

    engine::Routine CheckingIfStuck() override;
    void OnStateChange() override;
    engine::Vector3 FindRandomPointNearPosition(engine::Vector3 position, std::int32_t radius) override;
    void Move(bool forwards) override;
    void Move(float speed, float rotSpeed) override;
    engine::Routine NormalStateUpdating() override;
    engine::Routine OneShotStateUpdating() override;
    engine::Routine RevengeStateUpdating() override;
    engine::Routine StopStateUpdating() override;
    engine::Routine StuckStateUpdating() override;
    engine::Routine TakingBonusStateUpdating() override;
    engine::Routine PathUpdating() override;
    bool RotateToWaypoint() override;
    engine::Routine Fire() override;
    // Whether a complete path to `PositionToMove` was found; a partial one is followed all the same.
    bool FindPath() override;
    // Then the vehicle's own driving step.
    void MyBotUpdate() override;
    void FindPositionToMove() override;

    nav::NavMeshPath& Path() { return m_path; }
    std::int32_t WalkableMask() const { return walkableMask; }
    const Values& KindValues() const { return values; }

protected:
    // The state's every-frame drive: `Move` forwards, then the turret.
    engine::Routine MovingForwards();
    // A Fighter whose chosen target is in its sights stands to shoot.
    void StopIfFighterAimed();
    // The corner index is past the path or negative: a new destination and path.
    bool RestartPathIfOutOfRange();
    // Something the vehicle's shots hit lies close along `direction` (its forward: the nose).
    bool ObstacleAlong(engine::Vector3 direction) const;

    const Values values;
    std::int32_t walkableMask = 0;
    nav::NavMeshPath m_path;
};
