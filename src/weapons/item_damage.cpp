/*
 * Turns contacts between weapons and vehicles into damage events. `ChooseVictim` reduces a list of
 * colliders to one vehicle, `Send` routes the damage to the client that answers for it, and
 * `StruckVictim` remembers whom it sent damage to, so a later payload can be matched against it.
 * Vehicles are told apart by player id, and one without data is passed over.
 */
#include "src/weapons/item_damage.h"

#include <array>
#include <limits>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/collider_extensions.h"
#include "src/weapons/sphere_contacts.h"

namespace ItemDamage {

void Send(VehicleController& victim, std::int32_t damage, std::int32_t attackerId, ShellType shellType) {
    if (victim.data == nullptr) return;
    const std::int32_t victimId = victim.data->playerId;
    EventInfo_U taken({victimId, damage, attackerId, static_cast<std::int32_t>(shellType), 1, engine::Vector3::zero()});
    if (victim.IsBot()) {
        Dispatcher::Send(EventId::TankTakesDamage, &taken, Dispatcher::EventTargetType::ToMaster);
    } else {
        Dispatcher::Send(EventId::TankTakesDamage, &taken, Dispatcher::EventTargetType::ToSpecific, victimId);
    }
}

Victim ChooseVictim(std::span<physics::Collider* const> colliders, std::int32_t ownerId,
                    const VehicleController* target, engine::Vector3 position) {
    Victim chosen;
    float nearest = std::numeric_limits<float>::infinity();
    // A vehicle can own several colliders in the sphere, so ids already handled are skipped.
    // Should the array be full, a further vehicle may be measured twice, which changes nothing
    // because an equal distance does not replace the choice.
    std::array<std::int32_t, SphereContacts::kCapacity> seen{};
    std::size_t seenCount = 0;
    for (physics::Collider* collider : colliders) {
        auto* vehicle = collider->gameObject()->GetComponentInParent<VehicleController>();
        if (vehicle == nullptr || vehicle->data == nullptr || vehicle->data->playerId == ownerId) continue;
        const std::int32_t playerId = vehicle->data->playerId;
        const auto end = seen.begin() + static_cast<std::ptrdiff_t>(seenCount);
        if (std::find(seen.begin(), end, playerId) != end) continue;
        if (seenCount < seen.size()) seen[seenCount++] = playerId;
        // Distance does not matter for the target: at 6 units it still wins over another vehicle
        // at 2.
        if (vehicle == target) return {vehicle, true};
        const float distance = engine::Vector3::Distance(vehicle->transform()->position(), position);
        // Distance runs to the vehicle's origin, not to the collider that was met.
        if (distance < nearest) {
            nearest = distance;
            chosen.vehicle = vehicle;
        }
    }
    return chosen;
}

bool AnyVehicle(std::span<physics::Collider* const> colliders) {
    for (const physics::Collider* collider : colliders) {
        if (ColliderExtensions::HasComponentInParent<VehicleController>(*collider)) return true;
    }
    return false;
}

void StruckVictim::Send(VehicleController& victim, std::int32_t damage, std::int32_t attackerId, ShellType shellType) {
    // Without data there is nobody to send to, and the remembered id stays as it was.
    if (victim.data == nullptr) return;
    victimId = victim.data->playerId;
    ItemDamage::Send(victim, damage, attackerId, shellType);
}

bool StruckVictim::ConfirmedBy(const EventInfo* info, ShellType shellType, std::int32_t attackerId) const {
    if (victimId < 0) return false;
    const auto* applied = dynamic_cast<const EventInfo_U*>(info);
    // Index 3 is the highest read below, hence at least four values. The cast also yields null for
    // a null `info` or another payload type.
    if (applied == nullptr || applied->objects.size() < 4) return false;
    const auto* victim = applied->objects[0].Get<std::int32_t>();
    const auto* attacker = applied->objects[2].Get<std::int32_t>();
    const auto* type = applied->objects[3].Get<std::int32_t>();
    // The damage amount is not compared. After attacker 5 struck player 12, a payload with 12 and
    // 5 and the same shell type matches whatever its damage; one with attacker 7 does not.
    return victim != nullptr && attacker != nullptr && type != nullptr && *type == static_cast<std::int32_t>(shellType) &&
           *attacker == attackerId && *victim == victimId;
}

}  // namespace ItemDamage
