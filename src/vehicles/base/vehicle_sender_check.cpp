/*
 * Answers whether a vehicle message may be acted on, with true to accept and false to drop it. The
 * sender checks and `ReadHit` explain a refusal through `Refuse`, while the plain value tests and
 * `VictimId` stay silent. `ReadHit` chains the others, from the payload's shape to its values to
 * its sender, and reads the shared `BattleState::allVehicles` to find the attacker.
 */
#include "src/vehicles/base/vehicle_sender_check.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/net/network.h"
#include "src/battle_state/battle_state.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace VehicleSenderCheck {

namespace {

// Returning false lets a caller log and refuse in one statement.
bool Refuse(std::string_view what, std::string_view why) {
    engine::Debug::LogWarning(fmt::format("[VehicleController] {0} dropped: {1}", what, why));
    return false;
}

}  // namespace

// Compares against the listed members and not a range, so a number in a gap between members is
// refused too.
bool KnownShellType(std::int32_t value) {
    for (const auto& member : EnumNames::Members<ShellType>()) {
        if (EnumNames::Number(member.value) == value) return true;
    }
    return false;
}

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Finite(engine::Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

bool FromOwnerOrMaster(const VehicleController& vehicle, std::int32_t sender, std::string_view what) {
    if (sender == 0) return true;
    // With no master known, only the owner can still pass.
    const net::Player* master = net::Network::MasterClient();
    if (master != nullptr && master->ActorNumber == sender) return true;
    if (vehicle.OwnerId() == sender) return true;
    return Refuse(what, fmt::format("sender {0} neither owns vehicle {1} nor is the master", sender,
                                    vehicle.data != nullptr ? vehicle.data->playerId : 0));
}

// Being the master is not enough here: the sender must equal `OwnerId()`.
bool FromController(const VehicleController& vehicle, std::int32_t sender, std::string_view what) {
    if (sender == 0 || vehicle.OwnerId() == sender) return true;
    return Refuse(what, fmt::format("sender {0} does not control vehicle {1}", sender,
                                    vehicle.data != nullptr ? vehicle.data->playerId : 0));
}

// On false `victimId` keeps the caller's value.
bool VictimId(const net::ObjectArray& objects, std::int32_t& victimId) {
    const std::int32_t* id = objects.empty() ? nullptr : objects[0].Get<std::int32_t>();
    if (id == nullptr) return false;
    victimId = *id;
    return true;
}

bool ReadHit(const net::ObjectArray& objects, std::int32_t sender, std::string_view what, Hit& hit) {
    // The count comes first because the reads below index elements 0 to 5.
    if (objects.size() != 6) return Refuse(what, fmt::format("{0} values instead of 6", objects.size()));
    const auto* victim = objects[0].Get<std::int32_t>();
    const auto* damage = objects[1].Get<std::int32_t>();
    const auto* attacker = objects[2].Get<std::int32_t>();
    const auto* shellType = objects[3].Get<std::int32_t>();
    const auto* hits = objects[4].Get<std::int32_t>();
    const auto* point = objects[5].Get<engine::Vector3>();
    if (victim == nullptr || damage == nullptr || attacker == nullptr || shellType == nullptr || hits == nullptr ||
        point == nullptr) {
        return Refuse(what, "a value of the wrong type");
    }
    if (!KnownShellType(*shellType)) return Refuse(what, fmt::format("unknown shell type {0}", *shellType));
    if (!Finite(*point)) return Refuse(what, "a hit point that is not finite");
    // Local sends skip these checks: damage of -50 passes from sender 0 and is refused from sender
    // 3.
    if (sender != 0) {
        if (*damage < 0) return Refuse(what, "negative damage from the network");
        const auto found = BattleState::allVehicles.find(*attacker);
        if (found == BattleState::allVehicles.end() || found->second == nullptr) {
            return Refuse(what, fmt::format("unknown attacker {0}", *attacker));
        }
        // `FromOwnerOrMaster` has already logged its refusal, so a plain false keeps it to one
        // line.
        if (!FromOwnerOrMaster(*found->second, sender, what)) return false;
    }
    // Written only after every check, so a refused payload leaves `hit` untouched; the cast relies
    // on `KnownShellType` above.
    hit = {*victim, *damage, *attacker, static_cast<ShellType>(*shellType), *hits, *point};
    return true;
}

}  // namespace VehicleSenderCheck
