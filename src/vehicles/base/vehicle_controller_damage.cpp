// The vehicle's share of the damage road: the colliders that bound it for hit tests, whether the
// gun reaches a point, the damage of one hit, the receipt of hit batches, the application of
// damage and the explosion; and the navigation obstacle sized from the bumper.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/net/network.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/layer.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/records/vehicle_info.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/base/vehicle_sender_check.h"
#include "src/vehicles/base/vehicle_weapon_services.h"

namespace {

// `GameManager`'s damage constants.
constexpr float RANDOM_DAMAGE_RATIO_LOWER_BOUND = 0.9f;
// With the lower bound this spreads a hit by a tenth either way: an attack of 100 gives 90 to 110
// before the crit or normal ratio.
constexpr float RANDOM_DAMAGE_RATIO_UPPER_BOUND = 1.1f;

// Storage of the local damage payloads and of the health property, kept between hits: a hit
// allocates nothing. A payload borrows its values and gives them back after the delivery.
net::ObjectArray g_damageValues;
net::ObjectArray g_appliedValues;
net::Hashtable g_health;

// Converting a double outside the int32 range is undefined in C++, so the value is clamped first,
// and NaN or infinity becomes 0. The fraction is cut, not rounded: 109.9 gives 109.
std::int32_t VehicleControllerDamageTruncated(double value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<std::int32_t>(std::clamp(value, -2147483648.0, 2147483647.0));
}

void CollectUnder(engine::Transform* root, std::vector<engine::Ref<physics::Collider>>& colliders) {
    if (root == nullptr) return;
    for (physics::Collider* collider : root->gameObject()->GetComponentsInChildren<physics::Collider>(false)) {
        if (!collider->enabled()) continue;
        // The body and turret trees may overlap, so a collider already listed is not added again.
        const bool listed = std::ranges::any_of(colliders, [collider](const auto& c) { return c.Get() == collider; });
        if (!listed) colliders.emplace_back(collider);
    }
}

}  // namespace

// The list is complete before the crit zone is placed, because DetermineColliderPlace compares it
// with the bounds of all listed colliders. Only the first collider tagged as a crit zone decides
// CritZonePlace.
void VehicleController::CollectBoundColliders() {
    boundColliders.clear();
    CollectUnder(Body(), boundColliders);
    CollectUnder(Turret(), boundColliders);
    CritZonePlace = BoundsVertZone::None;
    for (const auto& collider : boundColliders) {
        if (collider && collider->gameObject()->CompareTag(Kroval::Constants::Layer::CRIT_ZONE)) {
            CritZonePlace = DetermineColliderPlace(*collider);
            break;
        }
    }
}

// Adds to the list without working out CritZonePlace again; the next CollectBoundColliders clears
// the list and drops these additions.
void VehicleController::AddBoundCollidersUnder(engine::Transform* root) { CollectUnder(root, boundColliders); }

engine::Bounds VehicleController::GetEntireAimBounds() const {
    std::optional<engine::Bounds> entire;
    for (const auto& collider : boundColliders) {
        // A listed collider may have been destroyed since it was collected, so empty references
        // are skipped.
        if (!collider) continue;
        if (entire) {
            entire->Encapsulate(collider->bounds());
        } else {
            // Starts from the first live collider instead of an empty box, which would pull the
            // bounds towards the origin.
            entire = collider->bounds();
        }
    }
    if (entire) return *entire;
    if (!m_noBoundsWarned) {
        m_noBoundsWarned = true;
        engine::Debug::LogWarning(fmt::format("[VehicleController] {0} has no bound collider", gameObject()->name()));
    }
    // With no collider left, the result is a box of zero size at the vehicle's position, and the
    // warning is logged once per vehicle.
    return engine::Bounds(transform()->position(), engine::Vector3{});
}

// A collider counts as Top or Bottom only if it lies wholly beyond the middle height. With the
// middle at 2, one from 2.2 to 3 is Top, one from 0.5 to 1.5 is Bottom, and one from 1.5 to 2.5,
// or just touching 2, is Center.
VehicleController::BoundsVertZone VehicleController::DetermineColliderPlace(const physics::Collider& collider) const {
    const float middle = GetEntireAimBounds().center.y;
    const engine::Bounds own = collider.bounds();
    if (own.min().y > middle) return BoundsVertZone::Top;
    if (own.max().y < middle) return BoundsVertZone::Bottom;
    return BoundsVertZone::Center;
}

// Looks up through the parents, so a hit on a turret or crit zone collider still finds its
// vehicle. The output is null whenever the result is false.
bool VehicleController::TryGetHitTarget(const physics::RaycastHit& hit, VehicleController*& vehicle) {
    vehicle = hit.collider != nullptr ? hit.collider->gameObject()->GetComponentInParent<VehicleController>() : nullptr;
    return vehicle != nullptr;
}

// Tells whether a straight ray from the shot point gets to the collider the capsule touched, since
// the wide capsule can touch things the gun line cannot reach. On failure aimPoint is reset, so no
// older value survives in it.
bool VehicleController::CheckHitPoint(const physics::RaycastHit& hit, AimPointInfo& aimPoint) {
    engine::Transform* shot = ShotPoint();
    if (shot == nullptr || hit.collider == nullptr) {
        aimPoint = {};
        return false;
    }
    const engine::Vector3 from = shot->position();
    const auto reaches = [&](engine::Vector3 towards, float length, physics::RaycastHit& found) {
        // A ray that meets nothing counts as reaching, just like one whose first hit is the wanted
        // collider; only a different collider in front blocks it.
        return !physics::Physics::Raycast(from, (towards - from).normalized(), found, length, hitMask) ||
               found.collider == hit.collider;
    };
    physics::RaycastHit found;
    // The extra 0.5 lets the ray go slightly past the touched point. If it meets nothing at all,
    // nothing stands in the way and the capsule's own hit is used.
    if (!physics::Physics::Raycast(from, (hit.point - from).normalized(), found, hit.distance + 0.5f, hitMask)) {
        aimPoint = AimPointInfo(hit.point, hit);
        return true;
    }
    if (found.collider == hit.collider) {
        // The ray's hit replaces the capsule's here, so point and distance are those of the
        // straight line from the gun.
        aimPoint = AimPointInfo(found.point, found);
        return true;
    }
    // Bots stop at the first blocked ray; the two further tries below are for players only.
    if (IsBot()) {
        aimPoint = {};
        return false;
    }
    const engine::Bounds bounds = hit.collider->bounds();
    // Tries just inside the top and bottom edges, so a target half behind cover can still be aimed
    // at. A collider from y 1 to 3 is tried at 2.95, then at 1.05.
    for (const float height : {bounds.max().y - 0.05f, bounds.min().y + 0.05f}) {
        if (reaches({hit.point.x, height, hit.point.z}, hit.distance + 10.0f, found)) {
            // The aim point remains the capsule's hit, not the edge that was reached; the edge
            // rays only prove the target is exposed.
            aimPoint = AimPointInfo(hit.point, hit);
            return true;
        }
    }
    aimPoint = {};
    return false;
}

// The result varies from call to call, so it should be computed once per hit and passed on. With
// an attack of 100, no newbie, a random factor of 0.95 and a ratio of 1.2, the hit is 114.
std::int32_t VehicleController::CalcDamage(std::int32_t attack, bool critHit) {
    const VehicleInfo* info = GetVehicleInfo();
    // A vehicle ignoring crits uses the normal ratio. The info read is that of this vehicle, on
    // which CalcDamage is called.
    if (info != nullptr && info->isIgnoringCritHits) critHit = false;
    double d = static_cast<float>(attack);
    if (data != nullptr && data->newbie) d /= NEWBIE_DAMAGE_RATIO;
    d *= engine::Random::Range(RANDOM_DAMAGE_RATIO_LOWER_BOUND, RANDOM_DAMAGE_RATIO_UPPER_BOUND);
    d *= critHit ? GameData::critDamageRatio : GameData::normDamageRatio;
    return VehicleControllerDamageTruncated(d);
}

void VehicleController::OnShellHit(EventId /*id*/, EventInfo* info) {
    auto* payload = dynamic_cast<EventInfo_U*>(info);
    std::int32_t victimId = 0;
    // The victim id is read first, so only the controller of the vehicle that was hit goes on to
    // read the whole batch and check its sender.
    if (payload == nullptr || data == nullptr || !VehicleSenderCheck::VictimId(payload->objects, victimId) ||
        victimId != data->playerId) {
        return;
    }
    VehicleSenderCheck::Hit hit;
    if (!VehicleSenderCheck::ReadHit(payload->objects, Dispatcher::CurrentSender(), "a hit batch (1509)", hit)) return;
    // The hit point arrives in the victim's local space, so the explosion appears on the vehicle
    // where this client currently shows it.
    const engine::Vector3 point = transform()->TransformPoint(hit.point);
    if (hit.shellType == ShellType::Usual) {
        UpwardLink<VehicleWeaponServices>::Get().DoShellExplosion(*this, ShellType::Usual, point);
    }
    EventInfo_U damage(std::move(g_damageValues));
    // The order of the values matters: index 1 is the damage, which OnVehicleTakesDamage
    // overwrites with the amount after the taken damage ratio.
    damage.objects.assign(
        {hit.victimId, hit.damage, hit.attackerId, static_cast<std::int32_t>(hit.shellType), hit.hits, point});
    Dispatcher::Send(EventId::TankTakesDamage, &damage, Dispatcher::EventTargetType::Local);
    g_damageValues = std::move(damage.objects);
    if (IsMine()) PublishHealth();
}

// Only the owner of the victim changes its armor; other clients learn the result from the
// published health and the events sent to all.
void VehicleController::OnVehicleTakesDamage(EventId /*id*/, EventInfo* info) {
    auto* payload = dynamic_cast<EventInfo_U*>(info);
    std::int32_t victimId = 0;
    if (payload == nullptr || data == nullptr || !IsMine() || !VehicleSenderCheck::VictimId(payload->objects, victimId) ||
        victimId != data->playerId) {
        return;
    }
    VehicleSenderCheck::Hit hit;
    if (!VehicleSenderCheck::ReadHit(payload->objects, Dispatcher::CurrentSender(), "a damage event (1501)", hit)) {
        return;
    }
    // With a hit of 50 and a ratio of 0.5, the vehicle loses 25. Writing this back into the
    // payload lets handlers that run later see the reduced amount.
    const std::int32_t damage = VehicleControllerDamageTruncated(static_cast<double>(hit.damage) * TakenDamageRatio());
    (*payload)[1] = damage;
    // The subtraction runs in 64 bits and is clamped, so extreme values cannot overflow int32.
    SetArmor(static_cast<std::int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(Armor()) - damage,
                                                                 INT32_MIN, INT32_MAX)));
    // Damage reduced to zero is not announced as applied, though health is still published below.
    if (damage > 0) {
        EventInfo_U applied(std::move(g_appliedValues));
        applied.objects.assign({hit.victimId, damage, hit.attackerId, static_cast<std::int32_t>(hit.shellType), hit.point});
        Dispatcher::Send(EventId::TankDamageApplied, &applied, Dispatcher::EventTargetType::ToAll);
        g_appliedValues = std::move(applied.objects);
    }
    PublishHealth();
    // The kill goes out only while the vehicle is available, so further hits on one already
    // exploded do not announce it again. Armor is read after SetArmor, so this sees the value that
    // was stored.
    if (isAvailable && Armor() < 1 && AnnouncesKillOnDamage()) {
        EventInfo_III killed(hit.victimId, hit.attackerId, static_cast<std::int32_t>(hit.shellType));
        Dispatcher::Send(EventId::TankKilled, &killed, Dispatcher::EventTargetType::ToAll);
    }
    if (IsMain()) OurVehicleTakeDamage();
}

void VehicleController::PublishHealth() {
    if (data == nullptr) return;
    // The table is shared by all vehicles on this client, so it is emptied first; otherwise a
    // bot's key could go out with a player's properties.
    g_health.Clear();
    if (IsBot()) {
        // Bots have no network player of their own, so their health goes into the room under their
        // own key, where TryGetBotParams finds it.
        g_health.Set(KeyForHealth, Armor());
        net::Network::SetRoomProperties(g_health);
    } else {
        g_health.Set("hl", Armor());
        net::Network::SetPlayerProperties(g_health);
    }
}

void VehicleController::Explode() {
    // A vehicle already unavailable does not explode twice, so the direct call and the explosion
    // event may both arrive.
    if (!isAvailable) return;
    // Effect and sound are skipped when there is no main camera, but the state changes below still
    // happen.
    if (render::Camera::main() != nullptr) {
        PlayExplosionEffect();
        PlayExplosionSound();
    }
    SetIsAvailable(false);
    if (!IsMine()) {
        // A copy that goes away (its player left) explodes without waiting on its availability.
        if (!IsDying()) StartRoutine(LockAvailabilityAsync());
        return;
    }
    // Only the owner clears effects and reloads, so the vehicle comes back with loaded weapons and
    // no leftover effects.
    CancelAllEffects();
    for (const auto& [type, weapon] : weapons) {
        if (weapon != nullptr) UpwardLink<VehicleWeaponServices>::Get().InstantReload(*weapon);
    }
}

void VehicleController::OnVehiceExploded(EventId /*id*/, EventInfo* info) {
    const auto* payload = dynamic_cast<const EventInfo_I*>(info);
    // The id is compared before the sender is checked, so vehicles the event does not concern
    // return without judging the sender.
    if (payload == nullptr || data == nullptr || payload->int1 != data->playerId) return;
    if (!VehicleSenderCheck::FromOwnerOrMaster(*this, Dispatcher::CurrentSender(), "an explosion (153)")) return;
    Explode();
}

nav::NavMeshObstacle* VehicleController::SelfObstacle() const { return selfObstacle.Get(); }

void VehicleController::SetNavMeshObstacle() {
    selfObstacle = gameObject()->GetComponent<nav::NavMeshObstacle>();
    engine::GameObject* bumper = Bumper();
    if (!selfObstacle || bumper == nullptr) return;
    // If the bumper has no box collider, the obstacle keeps the size it already had, while its
    // center is still moved.
    if (const auto* box = bumper->GetComponent<physics::BoxCollider>()) selfObstacle->size = box->size();
    // The bumper's position is a world position, while the obstacle's center is relative to the
    // vehicle, hence the conversion.
    selfObstacle->center = transform()->InverseTransformPoint(bumper->transform()->position());
}
