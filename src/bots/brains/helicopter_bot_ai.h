// `HelicopterBotAI`: the brain of a bot helicopter. It follows a path on the map's navigation mesh
// corner by corner, steering with the turn and forward axes only (the height is the helicopter's
// own), draws its destinations around its target, a side's epicentre or itself, holds a fighter's
// aimed target in the stop state, presses fire with the target dead ahead and launches a missile
// whenever the helicopter asks for secondary fire. It never gets stuck and never launches flares.
// Created by the helicopter bot controller on the master. Owned by its vehicle's controller; main
// thread only.
#pragma once

#include <cstdint>

#include "platform/nav/nav_mesh_path.h"
#include "src/bots/bot_ai.h"

class HelicopterController;

class HelicopterBotAI : public BotAI {
public:
    // The aim point lies this far from the target, on its rear side.
    static constexpr float TARGET_POSITION_CORRECTION = 250.0f;
    // Degrees: fire only with the target this close to the nose.
    static constexpr float FIRE_ANGLE = 4.0f;

    explicit HelicopterBotAI(VehicleController& vehicle);

    bool TargetIsInFront() const;
    // The target's position plus the correction carried into the target's own axes.
    engine::Vector3 TargetPosition() const;
    nav::NavMeshPath& Path() { return path; }

    engine::Routine CheckingIfStuck() override;
    void OnStateChange() override {}
    // Whole offsets from -radius to radius - 1 on each axis, not projected.
    engine::Vector3 FindRandomPointNearPosition(engine::Vector3 position, std::int32_t radius) override;
    // Toward the current corner of the path.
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
    // A path over the walkable area to the destination (replaced near the target or the helicopter
    // when it is not a number); true only for a complete one.
    bool FindPath() override;
    void CheckIfFireNeed() override;
    // A new target draws a new aim-point correction on its rear side.
    void OnTargetChanged(VehicleController* target) override;
    void FindPositionToMove() override;
    engine::Routine Shooting() override;

    bool posToMoveIsInFront = false;
    engine::Vector3 dirToTargetNormalized;
    engine::Vector3 targetPositionCorrection;

protected:
    std::int32_t walkableMask = 0;
    nav::NavMeshPath path;
    // None when the vehicle is no helicopter.
    HelicopterController* thisHelicopter = nullptr;
};
