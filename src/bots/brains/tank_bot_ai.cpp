/*
 * Chooses a destination, turns it into corners on the navigation mesh and writes the turn and
 * throttle axes that carry the vehicle along them. FindPositionToMove sets positionToMove, and
 * FindPath rebuilds m_path from it and rewinds the waypoint index. Move steers at the corner under
 * that index, advances the index when the corner is close and asks for a new destination once the
 * index runs off the path. Destination, path and index belong together, so a change to one has to
 * keep the others in step.
 */
#include "src/bots/brains/tank_bot_ai.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/transform.h"
#include "platform/nav/nav_area.h"
#include "platform/nav/nav_mesh.h"
#include "platform/physics/physics.h"
#include "src/battle/spawn_points.h"
#include "src/bots/bot_dispatcher.h"
#include "src/bots/bot_settings.h"
#include "src/bots/brains/bot_behaviour.h"
#include "src/bots/brains/bot_state.h"
#include "src/bots/brains/brain_settings.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

bool TankBotAiIsNumber(engine::Vector3 v) { return !std::isnan(v.x) && !std::isnan(v.y) && !std::isnan(v.z); }

}  // namespace

TankBotAI::TankBotAI(VehicleController& vehicle, const Values& values)
    : BotAI(vehicle), values(values), walkableMask(1 << (nav::NavArea::FromName("Walkable") % 32)) {}

void TankBotAI::MyBotUpdate() {
    BotAI::MyBotUpdate();
    Vehicle().MovePlayer();
}

// Fire holds the button across two frames; a state change lets go of it even in between.
void TankBotAI::OnStateChange() { botFireButtonPressed = false; }

bool TankBotAI::FindPath() {
    VehicleController& vehicle = Vehicle();
    const engine::Vector3 own = vehicle.transform()->position();
    m_path.ClearCorners();
    SetCurrentWaypoint(0);
    if (!TankBotAiIsNumber(positionToMove)) {
        const VehicleController* aim = Target();
        positionToMove = FindRandomPointNearPosition(aim != nullptr ? aim->transform()->position() : own, values.notANumberRadius);
    }
    nav::NavMesh::CalculatePath(own, positionToMove, walkableMask, m_path);
    // The route starts exactly at the vehicle, so the distance to corner 0 begins at zero and Move
    // can step on to corner 1.
    if (!m_path.corners().empty()) m_path.corners()[0] = own;
    return m_path.status() == nav::NavMeshPathStatus::PathComplete;
}

void TankBotAI::FindPositionToMove() {
    VehicleController& vehicle = Vehicle();
    const engine::Vector3 own = vehicle.transform()->position();
    if (CurrentState() == TakingBonusState()) {
        // An unreachable bonus is marked and given up for the normal state. The new destination
        // has no path yet at this point; RestartPathIfOutOfRange and NewPath call FindPath
        // afterwards to supply it.
        if (FindPath()) return;
        positionToMove = FindRandomPointNearPosition(own, values.bonusRadius);
        if (engine::Component* bonus = ClosestBonus()) MarkBonusInaccessible(*bonus);
        SetState(NormalState(), false);
        return;
    }
    engine::Vector3 centre = own;
    std::int32_t radius = values.ownRadius;
    // The first centre that applies wins: the target, then in team modes the epicentre of the side
    // opposing this bot, then the bot's own position.
    if (const VehicleController* aim = Target()) {
        centre = aim->transform()->position();
        radius = values.targetRadius;
    } else if (GameData::IsTeamMode()) {
        centre = vehicle.IsMainsFriend() ? BotDispatcher::EnemiesEpicenter() : BotDispatcher::FriendsEpicenter();
        radius = values.epicentreRadius;
    }
    positionToMove = FindRandomPointNearPosition(centre, radius);
    FindPath();
}

// Candidates are spread along the vehicle's own axes, not the world's, and only to the front of
// `position`: radius 25 gives 0 to 24 ahead and -25 to 24 sideways. The first one with walkable
// mesh within projectionDistance is returned, moved onto the mesh.
engine::Vector3 TankBotAI::FindRandomPointNearPosition(engine::Vector3 position, std::int32_t radius) {
    const engine::Transform& own = *Vehicle().transform();
    for (int attempt = 0; attempt < kProjectionTries; ++attempt) {
        const engine::Vector3 candidate =
            position + own.forward() * static_cast<float>(MiscTools::random.Next(0, radius)) +
            own.right() * static_cast<float>(MiscTools::random.Next(-radius, radius));
        nav::NavMeshHit hit;
        if (nav::NavMesh::SamplePosition(candidate, hit, values.projectionDistance, walkableMask)) return hit.position;
    }
    // With every try off the mesh, a random spawn point of the bot's team serves instead, and
    // failing that the unprojected `position` itself.
    SpawnPoints* spawns = SpawnPoints::Instance();
    const engine::Transform* point =
        spawns != nullptr && VehicleData() != nullptr ? spawns->GetRandomPoint(VehicleData()->teamId) : nullptr;
    return point != nullptr ? point->position() : position;
}

void TankBotAI::StopIfFighterAimed() {
    if (CurrentBehaviour() != nullptr && CurrentBehaviour() == FighterBehaviour() && BotTargetAimed() &&
        Target() == Vehicle().Target()) {
        SetState(StopState(), true);
    }
}

bool TankBotAI::RestartPathIfOutOfRange() {
    const std::int32_t count = static_cast<std::int32_t>(m_path.corners().size());
    // Reaching the last corner leaves the index equal to the count, which is how the end of a path
    // leads to the next destination.
    if (CurrentWaypoint() >= 0 && CurrentWaypoint() < count) return false;
    SetCurrentWaypoint(0);
    FindPositionToMove();
    FindPath();
    return true;
}

void TankBotAI::Move(bool forwards) {
    if (m_path.corners().empty()) return;
    StopIfFighterAimed();
    // After a restart this frame writes no axes, so the previous values stay until the next call.
    if (RestartPathIfOutOfRange()) return;
    const engine::Transform& own = *Vehicle().transform();
    const engine::Vector3 position = own.position();
    SetCurrentWaypointPos(m_path.corners()[static_cast<std::size_t>(CurrentWaypoint())]);
    // Only the index moves on here. CurrentWaypointPos still names the reached corner, so the new
    // one is steered at from the next call.
    if ((CurrentWaypointPos() - position).sqrMagnitude() < BrainSettings().clearWaypointSqrDistance) {
        SetCurrentWaypoint(CurrentWaypoint() + 1);
    }
    const engine::Vector3 dir = (CurrentWaypointPos() - position).normalized();
    const float d = engine::Vector3::Dot(dir, own.right());
    const float f = engine::Vector3::Dot(dir, own.forward());
    float x = 0.0f;
    float y = 0.0f;
    // `d` is the sideways and `f` the forward share of the direction. A corner at d = 0.2 gives x
    // = 0.4 and y = 0.8; at d = 0.6 the turn is clamped to 1 and the throttle falls to 0.4, so
    // sharper turns are driven slower.
    if (f > 0.0f) {
        x = std::clamp(d * 2.0f, -1.0f, 1.0f);
        y = std::clamp(1.0f - std::fabs(d), 0.0f, 1.0f);
    } else {
        x = d > 0.0f ? 1.0f : -1.0f;
        y = values.cornerBehindThrottle;
    }
    if (!forwards) {
        x = -x;
        y = -y;
    }
    const engine::Bounds& body = Vehicle().BodyMeshBounds;
    const engine::Vector3 extents = body.extents;
    const engine::Vector3 front = own.TransformPoint(body.center) + own.forward() * extents.z;
    const std::int32_t others = Vehicle().OthersLayerMask();
    // The side probed follows the final sign of x, after any reversal; a zero x probes the left.
    const engine::Vector3 side = x > 0.0f ? own.right() : -own.right();
    if (physics::Physics::Raycast(front, side, extents.x + extents.z, others)) x = values.sideBlockedX;
    physics::RaycastHit hit;
    if (physics::Physics::SphereCast(front, extents.x, own.forward(), hit, extents.z, others)) y = values.aheadBlockedY;
    botXAxisControl = x;
    botYAxisControl = y;
}

// Tests against HitMask, whereas the probes in Move see only the layers of other vehicles.
bool TankBotAI::ObstacleAlong(engine::Vector3 direction) const {
    const engine::Vector3 origin = Vehicle().transform()->position() + engine::Vector3::up() * kObstacleRayHeight;
    return physics::Physics::Raycast(origin, direction, kObstacleRayLength, Vehicle().HitMask());
}

void TankBotAI::Move(float speed, float rotSpeed) {
    botXAxisControl = rotSpeed;
    botYAxisControl = speed;
}

bool TankBotAI::RotateToWaypoint() {
    const engine::Transform& own = *Vehicle().transform();
    const float d = engine::Vector3::Dot((CurrentWaypointPos() - own.position()).normalized(), own.right());
    botXAxisControl = d >= 0.0f ? 1.0f : -1.0f;
    botYAxisControl = values.rotateToWaypointY;
    // `d` is the sine of the angle off the fore-and-aft axis, so 0.1 means within about 6 degrees
    // of it.
    return std::fabs(d) < 0.1f;
}
