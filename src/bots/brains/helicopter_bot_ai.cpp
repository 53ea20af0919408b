/*
 * Steers a bot helicopter along a ground path and decides when its gun fires. `FindPositionToMove`
 * chooses `positionToMove`, `FindPath` turns it into corners, and `Move` turns the direction to
 * the current corner into the two control axes. `Shooting` runs beside this and only sets
 * `botFireButtonPressed`. Target, state and waypoint index live in the base brain and are shared
 * by these steps, so a new path also resets the waypoint.
 */
#include "src/bots/brains/helicopter_bot_ai.h"

#include <cmath>

#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/nav/nav_area.h"
#include "platform/nav/nav_mesh.h"
#include "src/bots/bot_dispatcher.h"
#include "src/bots/brains/bot_behaviour.h"
#include "src/bots/brains/brain_settings.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/vehicles/air_sea/helicopter_controller.h"

namespace {

bool IsNumber(engine::Vector3 v) { return !std::isnan(v.x) && !std::isnan(v.y) && !std::isnan(v.z); }

constexpr std::int32_t kNearTargetRadius = 10;
constexpr std::int32_t kHelicopterBotAiEpicentreRadius = 30;
constexpr std::int32_t kRoamingRadius = 40;
constexpr std::int32_t kGivenUpBonusRadius = 30;
// How far from a point in the air its ground on the mesh is looked for: past the maps' ceilings.
constexpr float kGroundReach = 200.0f;

// The nearest point of the mesh's `area`, which the path search would not reach from a point aloft;
// the point itself when there is none within reach.
engine::Vector3 OnTheGround(engine::Vector3 point, std::int32_t area) {
    nav::NavMeshHit ground;
    return nav::NavMesh::SamplePosition(point, ground, kGroundReach, area) ? ground.position : point;
}

}  // namespace

// The area index becomes a bit mask: index 3 gives 8. `thisHelicopter` is null for another kind of
// vehicle, which `Shooting` and `CheckIfFireNeed` test for.
HelicopterBotAI::HelicopterBotAI(VehicleController& vehicle)
    : BotAI(vehicle),
      walkableMask(1 << (nav::NavArea::FromName("Walkable") % 32)),
      thisHelicopter(dynamic_cast<HelicopterController*>(&vehicle)) {}

// A positive dot product means less than 90 degrees off the nose. It uses the direction last
// stored, so `Shooting` refreshes that first.
bool HelicopterBotAI::TargetIsInFront() const {
    return Target() != nullptr && engine::Vector3::Dot(dirToTargetNormalized, Vehicle().transform()->forward()) > 0.0f;
}

// The correction is in the target's local space, so the aim point turns with the target. Without a
// target it is the helicopter's own position.
engine::Vector3 HelicopterBotAI::TargetPosition() const {
    const VehicleController* aimed = Target();
    if (aimed == nullptr) return Vehicle().transform()->position();
    return aimed->transform()->TransformPoint(targetPositionCorrection);
}

// Draws from a cube, not a sphere, and the upper bound is excluded: radius 10 gives whole offsets
// from -10 to 9 on each axis.
engine::Vector3 HelicopterBotAI::FindRandomPointNearPosition(engine::Vector3 position, std::int32_t radius) {
    const auto x = static_cast<float>(MiscTools::random.Next(-radius, radius));
    const auto y = static_cast<float>(MiscTools::random.Next(-radius, radius));
    const auto z = static_cast<float>(MiscTools::random.Next(-radius, radius));
    return position + engine::Vector3{x, y, z};
}

void HelicopterBotAI::Move(bool /*forwards*/) {
    if (path.corners().empty()) return;
    // A fighter stops once it is aimed and the brain and the vehicle agree on the target. The rest
    // of this call still steers.
    if (CurrentBehaviour() != nullptr && CurrentBehaviour() == FighterBehaviour() && BotTargetAimed() &&
        Target() == Vehicle().Target()) {
        SetState(StopState(), true);
    }
    const std::int32_t count = static_cast<std::int32_t>(path.corners().size());
    // An index past the last corner means the path is flown. The extra `FindPath` matters after a
    // bonus is given up: `FindPositionToMove` then returns with a new position but no path to it.
    if (CurrentWaypoint() < 0 || CurrentWaypoint() >= count) {
        SetCurrentWaypoint(0);
        FindPositionToMove();
        FindPath();
        return;
    }
    const engine::Transform& own = *Vehicle().transform();
    SetCurrentWaypointPos(path.corners()[static_cast<std::size_t>(CurrentWaypoint())]);
    // Only the index advances here; this call still steers for the corner just reached, and the
    // next call takes up the following one.
    if ((CurrentWaypointPos() - own.position()).sqrMagnitude() < BrainSettings().clearWaypointSqrDistance) {
        SetCurrentWaypoint(CurrentWaypoint() + 1);
    }
    const engine::Vector3 u = (CurrentWaypointPos() - own.position()).normalized();
    const float r = engine::Vector3::Dot(u, own.right());
    const float h = engine::Vector3::Dot(u, own.up());
    const float f = engine::Vector3::Dot(u, own.forward());
    posToMoveIsInFront = f > 0.0f;
    // Ahead, the controls are proportional: r = 0.3 and h = 0.5 give 0.3 and -0.5. Behind, the
    // offsets may be tiny although a full turn is needed, so both axes go to full deflection: r =
    // 0.1 and h = 0.5 give 1 and -1.
    if (posToMoveIsInFront) {
        botXAxisControl = r;
        botYAxisControl = -h;
    } else {
        botXAxisControl = r > 0.0f ? 1.0f : -1.0f;
        botYAxisControl = h > 0.0f ? -1.0f : 1.0f;
    }
}

bool HelicopterBotAI::FindPath() {
    const engine::Vector3 own = Vehicle().transform()->position();
    path.ClearCorners();
    SetCurrentWaypoint(0);
    // A position that is not a number cannot be searched for, so it is replaced by a point near
    // the target, or near the helicopter without one.
    if (!IsNumber(positionToMove)) {
        const VehicleController* aimed = Target();
        positionToMove = FindRandomPointNearPosition(aimed != nullptr ? aimed->transform()->position() : own, kNearTargetRadius);
    }
    // The helicopter hovers and its destination may lie aloft: the way runs between the grounds below.
    nav::NavMesh::CalculatePath(OnTheGround(own, walkableMask), OnTheGround(positionToMove, walkableMask), walkableMask, path);
    // The first corner was moved to the ground; putting it back at the helicopter keeps it from
    // diving to its own shadow first.
    if (!path.corners().empty()) path.corners()[0] = own;
    // False for a partial path too, though its corners are kept and `Move` will follow them.
    return path.status() == nav::NavMeshPathStatus::PathComplete;
}

void HelicopterBotAI::FindPositionToMove() {
    VehicleController& vehicle = Vehicle();
    const engine::Vector3 own = vehicle.transform()->position();
    // The bonus state has already set `positionToMove`, so only the path is tried. If it is not
    // complete, the bonus is marked before the normal state starts, and the bot moves off to a
    // random point nearby.
    if (CurrentState() == TakingBonusState()) {
        if (FindPath()) return;
        positionToMove = FindRandomPointNearPosition(own, kGivenUpBonusRadius);
        if (engine::Component* bonus = ClosestBonus()) MarkBonusInaccessible(*bonus);
        SetState(NormalState(), false);
        return;
    }
    engine::Vector3 centre = own;
    std::int32_t radius = kRoamingRadius;
    if (const VehicleController* aimed = Target()) {
        centre = aimed->transform()->position();
        radius = kNearTargetRadius;
    } else if (GameData::IsTeamMode()) {
        // With no target in a team battle, each side heads for the centre of the opposing one.
        centre = vehicle.IsMainsFriend() ? BotDispatcher::EnemiesEpicenter() : BotDispatcher::FriendsEpicenter();
        radius = kHelicopterBotAiEpicentreRadius;
    }
    positionToMove = FindRandomPointNearPosition(centre, radius);
    FindPath();
}

// Draws one offset per target. Forcing z to be negative puts the aim point behind the target: the
// direction (0.6, 0, 0.8) becomes (0.6, 0, -0.8) before scaling. Losing the target keeps the old
// offset, which `TargetPosition` does not use then.
void HelicopterBotAI::OnTargetChanged(VehicleController* newTarget) {
    if (newTarget == nullptr) return;
    targetPositionCorrection = engine::Random::onUnitSphere() * TARGET_POSITION_CORRECTION;
    targetPositionCorrection.z = -std::fabs(targetPositionCorrection.z);
}

engine::Routine HelicopterBotAI::CheckingIfStuck() { co_return; }

engine::Routine HelicopterBotAI::StopStateUpdating() { co_return; }

engine::Routine HelicopterBotAI::StuckStateUpdating() { co_return; }

// Ends at once: the gun is worked through `botFireButtonPressed` in `Shooting` instead.
engine::Routine HelicopterBotAI::Fire() { co_return; }

engine::Routine HelicopterBotAI::Shooting() {
    if (thisHelicopter == nullptr) co_return;
    while (true) {
        const VehicleController* aimed = Target();
        const engine::Transform& own = *Vehicle().transform();
        // The gun shoots at the target itself, so the gate looks there: the aim point 250 behind it
        // lies well off the nose of a helicopter that steers for the target, and the gate would
        // almost never open.
        if (aimed != nullptr) dirToTargetNormalized = (aimed->transform()->position() - own.position()).normalized();
        // `TargetIsInFront` comes first because it is false without a target, which protects the
        // use of `aimed` after it. The button is rewritten on each pass, so it is released as soon
        // as a condition fails.
        botFireButtonPressed = TargetIsInFront() && aimed->IsAvailable() &&
                               engine::Vector3::Angle(own.forward(), dirToTargetNormalized) < FIRE_ANGLE;
        co_yield engine::WaitSeconds{CurrentBehaviour() != nullptr ? CurrentBehaviour()->FireDelay() : 0.0f};
    }
}

// The secondary missile depends on the helicopter's own request, not on the gun's angle test.
void HelicopterBotAI::CheckIfFireNeed() {
    BotAI::CheckIfFireNeed();
    if (thisHelicopter != nullptr && thisHelicopter->IsRequireSecondaryFire()) {
        thisHelicopter->UseSecondaryWeapon(ShellType::Missile_SACLOS);
    }
}
