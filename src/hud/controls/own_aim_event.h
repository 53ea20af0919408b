// The aim notices of the own guided weapons (`SACLOSAimed`, `SuperWeaponAimed`: player id, aimed):
// local events that count only for the own main vehicle. Stateless; main thread only.
#pragma once

#include <optional>

class EventInfo;

namespace OwnAimEvent {

// The aimed flag, when the payload is well formed, delivered locally and names the own main
// vehicle; nothing otherwise.
std::optional<bool> Aimed(EventInfo* info);

}  // namespace OwnAimEvent
