// How a raised event travels: who receives it, whether the room caches it for later joiners, and
// whether it must arrive. Plain values, filled by the sender for each event; any thread.
#pragma once

#include <cstdint>
#include <vector>

namespace net {

using ActorNumber = int32_t;

enum class ReceiverGroup : uint8_t {
    Others = 0,        // every other player of the room
    All = 1,           // every player, the sender included
    MasterClient = 2,  // the master client only (the sender too, when it is the master)
};

enum class EventCaching : uint8_t {
    DoNotCache = 0,
    AddToRoomCache = 1,        // replayed to joiners; removed when the sender leaves
    AddToRoomCacheGlobal = 2,  // replayed to joiners; stays when the sender leaves
    RemoveFromRoomCache = 3,   // removes cached events of the same code whose content matches; not delivered
};

struct RaiseEventOptions {
    ReceiverGroup Receivers = ReceiverGroup::Others;
    // When not empty, exactly these players receive the event and `Receivers` is ignored.
    std::vector<ActorNumber> TargetActors;
    EventCaching CachingOption = EventCaching::DoNotCache;
    bool operator==(const RaiseEventOptions&) const = default;
};

// Event codes from this value up carry the package's own traffic; the game raises codes below it.
inline constexpr uint8_t kFirstInternalEventCode = 200;
// Their contents are built and read by internal_events.h.
inline constexpr uint8_t kRpcEventCode = 200;
inline constexpr uint8_t kObservedStreamEventCode = 201;
inline constexpr uint8_t kInstantiateEventCode = 202;
inline constexpr uint8_t kDestroyEventCode = 204;

// Network view ids: actor n hands out n * kViewIdsPerActor + 1 and up; ids below kViewIdsPerActor
// belong to the room (scene objects, bots, bonuses) and only the master hands them out.
inline constexpr int kViewIdsPerActor = 100000;
inline ActorNumber ViewIdOwner(int viewId) { return viewId / kViewIdsPerActor; }

}  // namespace net
