// The vehicles' check of who may speak for a vehicle: a network event or remote call naming a
// vehicle counts only when it comes from this client (sender 0), from the vehicle's owner (for a
// bot, the master) or from the master. A refused message is dropped with one log line naming what
// it was. Also the shape checks of the damage payloads (events 1501 and 1509). Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "platform/net/value.h"
#include "src/battle_state/shell_type.h"

class VehicleController;

namespace VehicleSenderCheck {

// Whether every component is finite: values from the network must be before they place anything.
bool Finite(engine::Vector3 v);
bool Finite(engine::Quaternion q);

// Whether `sender` may speak for `vehicle`; logs the refusal of `what` otherwise.
bool FromOwnerOrMaster(const VehicleController& vehicle, std::int32_t sender, std::string_view what);

// Whether `sender` controls the vehicle's view: this client, the owner, the master for a bot.
bool FromController(const VehicleController& vehicle, std::int32_t sender, std::string_view what);

// Whether `value` is a member of `ShellType`.
bool KnownShellType(std::int32_t value);

// The six values of a damage or hit-batch payload.
struct Hit {
    std::int32_t victimId = 0;
    std::int32_t damage = 0;
    std::int32_t attackerId = 0;
    ShellType shellType = ShellType::Usual;
    std::int32_t hits = 0;
    engine::Vector3 point;
};

// The payload's victim id when element 0 is an int32; none otherwise.
bool VictimId(const net::ObjectArray& objects, std::int32_t& victimId);

// Reads the six values and checks them: the right types, a known shell type and attacker, a finite
// point, damage of at least 0 unless it is a local send (regeneration heals with negative damage),
// and a network sender that owns the attacker or is the master. False, with one log line, otherwise.
bool ReadHit(const net::ObjectArray& objects, std::int32_t sender, std::string_view what, Hit& hit);

}  // namespace VehicleSenderCheck
