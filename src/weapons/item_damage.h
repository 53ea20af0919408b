// The guided weapons' and battle items' damage: one `TankTakesDamage` (1501) straight to the
// victim's owner (the master for a bot), and the search for the vehicles a blast or a guided hit
// reaches. Stateless; main thread only.
#pragma once

#include <cstdint>
#include <span>

#include "platform/engine/vector3.h"
#include "src/battle_state/shell_type.h"

namespace physics {
class Collider;
}
class VehicleController;
class EventInfo;

namespace ItemDamage {

// Sends [victim, damage, attacker, shell type, 1, zero point] to the victim's owner.
void Send(VehicleController& victim, std::int32_t damage, std::int32_t attackerId, ShellType shellType);

// What a guided weapon's sphere met among vehicles.
struct Victim {
    VehicleController* vehicle = nullptr;
    // The vehicle is the weapon's target.
    bool isTarget = false;
};

// The vehicles of the colliders, the owner's own (by player id) left out and each once: the target
// when it is among them, else the one nearest to `position` (the first of equals).
Victim ChooseVictim(std::span<physics::Collider* const> colliders, std::int32_t ownerId,
                    const VehicleController* target, engine::Vector3 position);

// Whether any collider belongs to a vehicle.
bool AnyVehicle(std::span<physics::Collider* const> colliders);

// The one vehicle a guided copy damaged, so that only the confirmation of that damage removes it.
class StruckVictim {
public:
    // Sends the damage and remembers the victim.
    void Send(VehicleController& victim, std::int32_t damage, std::int32_t attackerId, ShellType shellType);
    // Whether a `TankDamageApplied` (1504) payload [victim, damage, attacker, shell type, point] tells
    // of this damage of that shell type by `attackerId`.
    bool ConfirmedBy(const EventInfo* info, ShellType shellType, std::int32_t attackerId) const;

private:
    // -1 before any damage.
    std::int32_t victimId = -1;
};

}  // namespace ItemDamage
