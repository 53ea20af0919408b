// `TravellingEvents`: the one table of the dispatcher's events that go to other clients of the room
// (network event 1), each with its payload class and the rule of who may send it. The dispatcher
// raises no other id to the network, and drops on arrival any other id, a payload of another shape
// and an event from a client the rule does not name. Static data; the checks run on the main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "src/core/event_id.h"

class EventInfo;

namespace TravellingEvents {

// The payload class an event carries (event_payloads.h, event_info_ie.h).
enum class Payload : std::uint8_t { SimpleEvent, I, II, III, B, U, IE, IIV, IIIV };

// Who may send an event: the room's master; the owner of the vehicle `speaksFor` names (the
// player's own client, the master for a bot or, named as 0, a vehicle the room owns) or the
// master; a player of the battle about itself
// (`speaksFor` names the sender); any player of the battle.
enum class Sender : std::uint8_t { Master, Owner, OwnPlayer, AnyPlayer };

// The kinds of the elements of an object-list payload.
enum class Element : std::uint8_t { Int, Vector3, VehicleRecord };

inline constexpr std::int8_t kNoField = -1;

struct Entry {
    EventId id;
    Payload payload;
    Sender sender;
    // The int field (0 for `int1`, 1 for `int2`, ...) or list element that names the player the
    // sender speaks for.
    std::int8_t speaksFor = kNoField;
    // Another field that must name a player: the target of a request, the victim of a hit.
    std::int8_t names = kNoField;
    // The elements of a `U` payload, in order.
    std::span<const Element> elements = {};
};

std::span<const Entry> All();
// The entry of `id`, or null for an id that never travels.
const Entry* Find(EventId id);

// Why this client may not raise `id` with `info` to the network, or nothing when it may.
std::optional<std::string> RaiseRefusal(EventId id, const EventInfo* info);
// Why `id` with `info` from the client `sender` is dropped, or nothing when it counts. `info` is
// null when the payload did not read.
std::optional<std::string> ArrivalRefusal(EventId id, const EventInfo* info, std::int32_t sender);

}  // namespace TravellingEvents
