/*
 * Steers a bot aircraft by turning a destination into yaw, pitch and throttle whenever `Move`
 * runs. `FindPositionToMove` draws roaming destinations, and `Move` replaces them with the
 * target's aim point while a target is held, except in the bonus state. `Move` also refreshes
 * `dirToTargetNormalized`, which `TargetIsInFront` reads and `Shooting` relies on, so the trigger
 * depends on movement having run for the current target.
 */
#include "src/bots/brains/aircraft_bot_ai.h"

#include <cmath>

#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "src/bots/bot_dispatcher.h"
#include "src/bots/brains/bot_behaviour.h"
#include "src/bots/brains/brain_settings.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/fx/scenery/map.h"
#include "src/vehicles/air_sea/aircraft_controller.h"

namespace {

// Share of the half-size of the warning volume that roaming destinations keep to.
constexpr float kRoamingAccuracy = 0.66f;
// Bounds each axis by itself, so the points fill a cube, not a sphere: offsets run from -150 to
// 149, and a corner lies about 260 from the centre.
constexpr std::int32_t kEpicentreRadius = 150;
// Each axis turns the nose at most this much.
constexpr float kAxisShare = 0.5f;

// A point already inside the volume comes back unchanged, as does any point on a map without a
// volume.
engine::Vector3 IntoWarningVolume(engine::Vector3 point) {
    const physics::Collider* volume = Map::OutOfMapWarningCol();
    return volume != nullptr ? volume->ClosestPoint(point) : point;
}

}  // namespace

// The cast gives null for another kind of vehicle; `Shooting` then ends at once and no missile is
// launched.
AircraftBotAI::AircraftBotAI(VehicleController& vehicle)
    : BotAI(vehicle), thisAircraft(dynamic_cast<AircraftController*>(&vehicle)) {}

// A positive dot product means less than 90 degrees off the nose. The direction dates from the
// last `Move` that had a target and leads to the offset aim point, not to the target itself.
bool AircraftBotAI::TargetIsInFront() const {
    return Target() != nullptr && engine::Vector3::Dot(dirToTargetNormalized, Vehicle().transform()->forward()) > 0.0f;
}

engine::Vector3 AircraftBotAI::TargetPosition() const {
    const VehicleController* aimed = Target();
    return IntoWarningVolume((aimed != nullptr ? aimed->transform()->position() : engine::Vector3::zero()) + targetPositionOffset);
}

engine::Vector3 AircraftBotAI::FindRandomPointInsideCollider(const physics::Collider& collider, float accuracy) {
    const engine::Bounds box = collider.bounds();
    const engine::Vector3 size = box.size();
    const auto offset = [accuracy](float side) {
        // With a side of 1000 and an accuracy of 0.5 the limit is 250, giving offsets from -250 to
        // 249. A limit that truncates to 0 skips the draw and stays on the centre.
        const auto limit = static_cast<std::int32_t>(side * 0.5f * accuracy);
        return limit > 0 ? static_cast<float>(MiscTools::random.Next(-limit, limit)) : 0.0f;
    };
    const float x = offset(size.x);
    const float y = offset(size.y);
    const float z = offset(size.z);
    return collider.ClosestPoint(box.center + engine::Vector3{x, y, z});
}

engine::Vector3 AircraftBotAI::FindRandomPointNearPosition(engine::Vector3 position, std::int32_t radius) {
    const auto x = static_cast<float>(MiscTools::random.Next(-radius, radius));
    const auto y = static_cast<float>(MiscTools::random.Next(-radius, radius));
    const auto z = static_cast<float>(MiscTools::random.Next(-radius, radius));
    return IntoWarningVolume(position + engine::Vector3{x, y, z});
}

bool AircraftBotAI::InFireLesson() const {
    const auto* flight = dynamic_cast<const FlightController*>(&Vehicle());
    return flight != nullptr && flight->IsFireLesson();
}

void AircraftBotAI::Move(bool /*forwards*/) {
    // The return comes before any destination is touched, so the aircraft keeps its last one
    // through the lesson.
    if (InFireLesson()) {
        botXAxisControl = botYAxisControl = botThrottleLevelInputAxis = 0.0f;
        return;
    }
    const engine::Transform* own = Vehicle().transform();
    // Squared distances are compared, so the setting must be a square too. The new draw comes
    // before the target check, which overrides it while a target is held.
    if ((PositionToMove() - own->position()).sqrMagnitude() < BrainSettings().clearWaypointSqrDistance) FindPositionToMove();
    // In the bonus state the destination stays on the bonus even with a target, and the stored
    // direction to the target is not refreshed.
    if (Target() != nullptr && CurrentState() != TakingBonusState()) {
        SetPositionToMove(TargetPosition());
        dirToTargetNormalized = (TargetPosition() - own->position()).normalized();
    }
    const engine::Vector3 toDestination = PositionToMove() - own->position();
    const engine::Vector3 direction = toDestination.normalized();
    // The dot product is 0 for a destination straight ahead and 1 for one directly to the right,
    // which gives 0.5 here.
    botXAxisControl = kAxisShare * engine::Vector3::Dot(direction, own->right());
    // The sign is turned: a destination above the aircraft gives a negative pitch axis.
    botYAxisControl = -kAxisShare * engine::Vector3::Dot(direction, own->up());
    // A destination 250 away gives a throttle of 0.25; from 1000 on it stays at 1.
    botThrottleLevelInputAxis = engine::Mathf::Clamp01(toDestination.magnitude() / FULL_THROTTLE_DISTANCE);
}

void AircraftBotAI::FindPositionToMove() {
    // Drawing a roaming point in the bonus state would overwrite the bonus as destination.
    if (InFireLesson() || CurrentState() == TakingBonusState()) return;
    if (GameData::IsTeamMode()) {
        // Each side is sent toward the other's epicentre, which draws the two teams together.
        const engine::Vector3 centre =
            Vehicle().IsMainsFriend() ? BotDispatcher::EnemiesEpicenter() : BotDispatcher::FriendsEpicenter();
        SetPositionToMove(FindRandomPointNearPosition(centre, kEpicentreRadius));
        return;
    }
    if (const physics::Collider* volume = Map::OutOfMapWarningCol()) {
        SetPositionToMove(FindRandomPointInsideCollider(*volume, kRoamingAccuracy));
    }
}

void AircraftBotAI::OnTargetChanged(VehicleController* newTarget) {
    if (newTarget == nullptr) return;
    // The offset is added to a world position, so its z is the world axis and does not turn with
    // the target. A draw of (100, 200, 200), length 300, becomes (100, 200, -200).
    targetPositionOffset = engine::Random::onUnitSphere() * TARGET_POSITION_OFFSET_MAX;
    targetPositionOffset.z = -std::fabs(targetPositionOffset.z);
}

engine::Routine AircraftBotAI::CheckingIfStuck() { co_return; }

engine::Routine AircraftBotAI::StopStateUpdating() { co_return; }

engine::Routine AircraftBotAI::StuckStateUpdating() { co_return; }

// Ends at once because `Shooting` works the trigger itself through `botFireButtonPressed`.
engine::Routine AircraftBotAI::Fire() { co_return; }

// Sets the trigger at each check and leaves it so until the next, one `FireDelay` later. Pressing
// needs the aim point ahead, an available target, the target itself within the shooting angle and
// its distance below the aim range. Losing the target releases the trigger at the next check, not
// at once.
engine::Routine AircraftBotAI::Shooting() {
    if (thisAircraft == nullptr) co_return;
    while (true) {
        const VehicleController* aimed = Target();
        if (aimed != nullptr) {
            const VehicleController& own = Vehicle();
            const engine::Vector3 toTarget = aimed->transform()->position() - own.transform()->position();
            const float range = own.MaxAimDistance();
            botFireButtonPressed = TargetIsInFront() && aimed->IsAvailable() &&
                                   engine::Vector3::Angle(own.transform()->forward(), toTarget) < own.MaxShootAngle() &&
                                   toTarget.sqrMagnitude() < range * range;
        } else {
            botFireButtonPressed = false;
        }
        co_yield engine::WaitSeconds{CurrentBehaviour() != nullptr ? CurrentBehaviour()->FireDelay() : 0.0f};
    }
}

void AircraftBotAI::CheckIfFireNeed() {
    BotAI::CheckIfFireNeed();
    // `thisAircraft->Target()` is the aircraft's own target, asked separately from the brain's
    // `Target()`; both it and the request for secondary fire are needed.
    if (thisAircraft != nullptr && thisAircraft->IsRequireSecondaryFire() && thisAircraft->Target() != nullptr) {
        thisAircraft->UseSecondaryWeapon(ShellType::Missile_SACLOS);
    }
}
