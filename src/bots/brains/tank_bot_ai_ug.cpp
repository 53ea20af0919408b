/*
 * Steers along the inherited path with a tuned throttle and a turn proportional to the sideways
 * offset, and rewrites corners of m_path where the route needs bending. WaypointCorrection pushes
 * a corner ahead, and ReverseApply puts an escape point into the path after a contact. Two flags
 * link these to Move: isWaypointCorrection limits the push to one per corner, and isReverseMoved
 * makes Move leave the axes as ReverseApply set them. Both are cleared when Move finds the
 * waypoint reached.
 */
#include "src/bots/brains/tank_bot_ai_ug.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/nav/nav_mesh.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "src/bots/bot_settings_ug.h"
#include "src/bots/brains/brain_settings.h"
#include "src/vehicles/base/vehicle_controller.h"

TankBotAIUG::TankBotAIUG(VehicleController& vehicle) : TankBotAI(vehicle), botSettings(BrainSettingsUG()) {}

void TankBotAIUG::MyBotUpdate() {
    ReloadWeapons();
    CheckIfFireNeed();
    CheckBotLifetime();
}

std::int32_t TankBotAIUG::CurrentCornerIndex() const {
    const std::int32_t index = CurrentWaypoint();
    return index >= 0 && index < static_cast<std::int32_t>(m_path.corners().size()) ? index : -1;
}

// Measures to CurrentWaypointPos, not to the corner in the path, so Move sets that position before
// asking.
bool TankBotAIUG::IsWaypointReached() const {
    return (CurrentWaypointPos() - Vehicle().transform()->position()).sqrMagnitude() <
           botSettings.clearWaypointSqrDistance;
}

void TankBotAIUG::WaypointCorrection() {
    const std::int32_t index = CurrentCornerIndex();
    if (isWaypointCorrection || index < 0) return;
    const engine::Transform& own = *Vehicle().transform();
    engine::Vector3& corner = m_path.corners()[static_cast<std::size_t>(index)];
    const engine::Vector3 local = own.InverseTransformPoint(corner);
    // A corner at local x = 5, z = -2 lies in the box and, if not yet reached, goes 10 units ahead
    // to about z = 8; one at x = 8 is left alone.
    if (IsWaypointReached() || local.x < -kCorrectionSide || local.x > kCorrectionSide || local.z < kCorrectionBehind ||
        local.z > kCorrectionAhead) {
        return;
    }
    // The corner is changed in the path itself, so Move steers at the pushed point from its next
    // call, when it reads the corner again.
    corner = KeptOnMesh(corner, corner + own.forward() * kCorrectionPush);
    isWaypointCorrection = true;
}

engine::Vector3 TankBotAIUG::KeptOnMesh(engine::Vector3 from, engine::Vector3 to) const {
    nav::NavMeshHit hit;
    return nav::NavMesh::Raycast(from, to, hit, walkableMask) ? hit.position : to;
}

float TankBotAIUG::Pitch() const {
    const engine::Transform& own = *Vehicle().transform();
    const engine::Vector3 forward = own.forward();
    const engine::Vector3 level = engine::Vector3::ProjectOnPlane(forward, engine::Vector3::up());
    return engine::Vector3::SignedAngle(forward, level, own.right());
}

float TankBotAIUG::Throttle(float dr, float df) const {
    // A nose lifted against a wall is no slope to climb.
    const engine::Vector3 forward = Vehicle().transform()->forward();
    // The slope test comes before the waypoint tests, so a climbing bot keeps full throttle even
    // with its corner to the side or behind.
    if (Pitch() >= botSettings.groundAngleMax && !ObstacleAlong(forward)) return 1.0f;
    if (df > 0.0f) {
        if (std::fabs(dr) > botSettings.dotProdRightFar) return botSettings.yAxisControlWaypointFarX;
        if (std::fabs(dr) > botSettings.dotProdRightClose) return botSettings.yAxisControlWaypointCloseX;
        return 1.0f;
    }
    return ObstacleAlong(forward) ? botSettings.yAxisControlObstacle : botSettings.yAxisControlWaypointBack;
}

void TankBotAIUG::Move(bool /*forwards*/) {
    StopIfFighterAimed();
    if (RestartPathIfOutOfRange()) return;
    SetCurrentWaypointPos(m_path.corners()[static_cast<std::size_t>(CurrentWaypoint())]);
    if (IsWaypointReached()) {
        SetCurrentWaypoint(CurrentWaypoint() + 1);
        // Arrival ends a reverse and allows the next corner its own push.
        isReverseMoved = false;
        isWaypointCorrection = false;
        WaypointCorrection();
    } else if (!isReverseMoved) {
        WaypointCorrection();
    }
    const engine::Transform& own = *Vehicle().transform();
    const engine::Vector3 dir = (CurrentWaypointPos() - own.position()).normalized();
    const float dr = engine::Vector3::Dot(dir, own.right());
    const float df = engine::Vector3::Dot(dir, own.forward());
    const float y = Throttle(dr, df);
    const float x = std::clamp(dr * botSettings.xAxisControlMultiplier, -1.0f, 1.0f);
    if (isReverseMoved) return;
    botXAxisControl = x;
    botYAxisControl = y;
}

bool TankBotAIUG::ReverseApply(const physics::Collision& collision) {
    if (collision.contacts.empty()) return false;
    // The middle of the contact: a face pressed on a wall touches at its corners, each of which
    // lies outside the band ahead.
    engine::Vector3 middle;
    for (const physics::ContactPoint& contact : collision.contacts) middle = middle + contact.point;
    middle = middle / static_cast<float>(collision.contacts.size());
    const engine::Transform& own = *Vehicle().transform();
    const engine::Vector3 p = own.InverseTransformPoint(middle);
    const float flat = std::sqrt(p.x * p.x + p.z * p.z);
    // A contact straight above or below the origin has no bearing, and the division below would be
    // by zero.
    if (flat <= 0.0f) return false;
    // Measured from the vehicle's right: 0 is right, 90 ahead or behind, 180 left. A contact at x
    // = 1, z = 3 gives about 72 and passes the band; x = 2, z = 3 gives about 56 and is refused.
    const float bearing = std::acos(std::clamp(p.x / flat, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
    const std::int32_t index = CurrentCornerIndex();
    if (bearing < kReverseBearingMin || bearing > kReverseBearingMax || index < 0) return false;
    const engine::Vector3 w = own.InverseTransformPoint(m_path.corners()[static_cast<std::size_t>(index)]);
    const float y = p.z >= 0.0f ? -kReverseAxis : kReverseAxis;
    const float sideways = w.x > 0.0f ? -kEscapeSide : kEscapeSide;
    // The escape lies on the far side of the contact from the waypoint's side, and back along the
    // vehicle. For a contact at x = 0, z = 3 with the waypoint to the right, y is -0.75 and the
    // point is x = -5, z = -4.5, cut short where the mesh ends.
    const engine::Vector3 escape =
        KeptOnMesh(own.position(), own.TransformPoint({p.x + sideways, p.y, p.z + y * kEscapeLength}));
    // Stepping back one index lets the escape replace a corner already passed, so the corner being
    // approached comes next again. At index 0 there is none behind, and the first corner is
    // overwritten.
    if (index > 0) SetCurrentWaypoint(index - 1);
    m_path.corners()[static_cast<std::size_t>(CurrentWaypoint())] = escape;
    isReverseMoved = true;
    botXAxisControl = w.x > 0.0f ? -kReverseAxis : kReverseAxis;
    botYAxisControl = y;
    return true;
}

void TankBotAIUG::NewPath() {
    SetCurrentWaypoint(0);
    FindPositionToMove();
    // FindPositionToMove can swap an unreachable bonus for a new destination without a path, so
    // the path is calculated again here.
    FindPath();
}
