/*
 * Decides whether an event may cross between clients, using one constant table for both
 * directions. Raising looks up the id and checks the payload's shape; arrival repeats both checks,
 * then asks the installed `TravellingEventSenders` about the sender and the players named. The
 * first failed check returns its reason as text, and an empty result means the event passes. The
 * order matters: `IntField` dereferences its casts and indexes the lists without checking class or
 * size, so it may run only after `ShapeRefusal` has passed.
 */
#include "src/core/travelling_events.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "src/core/event_info_ie.h"
#include "src/core/event_payloads.h"
#include "src/core/travelling_event_senders.h"
#include "src/core/upward_link.h"

namespace TravellingEvents {

namespace {

using enum Payload;
using enum Sender;
using E = Element;

// [victim, damage, attacker, shell type, hits, point]
constexpr std::array kHitElements = {E::Int, E::Int, E::Int, E::Int, E::Int, E::Vector3};
// [victim, damage, attacker, shell type, point]
constexpr std::array kAppliedElements = {E::Int, E::Int, E::Int, E::Int, E::Vector3};
// `RecordPlayer` turns the record into a player id, so index 0 can serve as `speaksFor` though the
// element is no int.
constexpr std::array kRecordElements = {E::VehicleRecord};
// [sender, command]
constexpr std::array kChatElements = {E::Int, E::Int};

// After the sender rule come the index of the player spoken for, the index of another field that
// must name a player, and the list elements. In `TankTakesDamage`, 2 is the attacker, for whom the
// sender speaks, and 0 the victim, who must be a player.
constexpr std::array kTable = {
    // The one it asked answers, who is not yet the master when the master itself leaves; the
    // handler takes only that answer.
    Entry{EventId::MasterDisconnectAnswer, SimpleEvent, AnyPlayer},
    Entry{EventId::TankOutOfTime, I, Owner, 0},
    Entry{EventId::PlayerKickout, I, Owner, 0},
    Entry{EventId::TakeYourTeamId, I, Master},
    Entry{EventId::GoldRushPlayerStakes, I, AnyPlayer},
    Entry{EventId::NormalDisconnectNotice, I, OwnPlayer, 0},
    Entry{EventId::VehicleExploded, I, Owner, 0},
    Entry{EventId::TryingTakeItem, II, Owner, 1},
    Entry{EventId::TankEffectCancelled, II, Owner, 0},
    Entry{EventId::StartBurstFire, II, Owner, 0},
    Entry{EventId::StopBurstFire, II, Owner, 0},
    Entry{EventId::ConsumableUsed, II, Owner, 0},
    Entry{EventId::HelicopterKilled, IIV, Owner, 0},
    Entry{EventId::ItemTaken, III, Master, kNoField, 2},
    Entry{EventId::StartBurstAimedFire, III, Owner, 0},
    Entry{EventId::StopBurstAimedFire, III, Owner, 0},
    Entry{EventId::TankKilled, III, Owner, 0},
    Entry{EventId::SecondaryWeaponUsed, IIIV, Owner, 0},
    Entry{EventId::ChangeRoomPlatoonCount, B, AnyPlayer},
    Entry{EventId::TankEffectApply, IE, Owner, 0},
    Entry{EventId::TankEffectRequest, IE, AnyPlayer, kNoField, 0},
    Entry{EventId::FirstRequestToMaster, U, OwnPlayer, 0, kNoField, kRecordElements},
    Entry{EventId::TankTakesDamage, U, Owner, 2, 0, kHitElements},
    Entry{EventId::BattleChatCommand, U, OwnPlayer, 0, kNoField, kChatElements},
    Entry{EventId::TankDamageApplied, U, Owner, 0, kNoField, kAppliedElements},
    Entry{EventId::ShellHit, U, Owner, 2, 0, kHitElements},
};

// Runs at compile time, so an `Owner` or `OwnPlayer` row without `speaksFor` stops the build.
// `ArrivalRefusal` relies on this when it dereferences `speaksFor` for those two rules.
constexpr bool EachSpeakerIsNamed() {
    for (const Entry& entry : kTable) {
        // True for the rules that need no field, `Master` and `AnyPlayer`.
        const bool named = entry.sender != Owner && entry.sender != OwnPlayer;
        if (!named && entry.speaksFor == kNoField) return false;
    }
    return true;
}
static_assert(EachSpeakerIsNamed(), "an owner's or a player's own event names the player it speaks for");

template <class T>
const T* As(const EventInfo* info) {
    // Gives null for a null `info` as well as for another class, so callers need no separate null
    // test.
    return dynamic_cast<const T*>(info);
}

bool HasClass(Payload payload, const EventInfo* info) {
    switch (payload) {
        // The one class for which a null payload counts as fitting; in the other cases null is
        // refused here, before anything dereferences it.
        case SimpleEvent: return info == nullptr || As<EventInfo_SimpleEvent>(info) != nullptr;
        case I: return As<EventInfo_I>(info) != nullptr;
        case II: return As<EventInfo_II>(info) != nullptr;
        case III: return As<EventInfo_III>(info) != nullptr;
        case B: return As<EventInfo_B>(info) != nullptr;
        case U: return As<EventInfo_U>(info) != nullptr;
        case IE: return As<EventInfo_IE>(info) != nullptr;
        case IIV: return As<EventInfo_IIV>(info) != nullptr;
        case IIIV: return As<EventInfo_IIIV>(info) != nullptr;
    }
    return false;
}

// The int field `index` of a payload of the entry's class, or nothing.
std::optional<std::int32_t> IntField(const Entry& entry, const EventInfo& info, std::int8_t index) {
    const auto pick = [index](std::initializer_list<std::int32_t> fields) -> std::optional<std::int32_t> {
        // An index beyond the class's ints gives nothing: 2 is valid for `III` but not for `II`,
        // which has two.
        if (index < 0 || static_cast<std::size_t>(index) >= fields.size()) return std::nullopt;
        return fields.begin()[index];
    };
    switch (entry.payload) {
        case I: return pick({As<EventInfo_I>(&info)->int1});
        case II: {
            const auto* p = As<EventInfo_II>(&info);
            return pick({p->int1, p->int2});
        }
        case III: {
            const auto* p = As<EventInfo_III>(&info);
            return pick({p->int1, p->int2, p->int3});
        }
        case IIV: {
            const auto* p = As<EventInfo_IIV>(&info);
            return pick({p->int1, p->int2});
        }
        case IIIV: {
            const auto* p = As<EventInfo_IIIV>(&info);
            return pick({p->int1, p->int2, p->int3});
        }
        case IE: return pick({As<EventInfo_IE>(&info)->int1});
        case U: {
            const auto& objects = As<EventInfo_U>(&info)->objects;
            if (index < 0 || static_cast<std::size_t>(index) >= objects.size()) return std::nullopt;
            const net::Value& element = objects[static_cast<std::size_t>(index)];
            // Indexing `entry.elements` with an index checked against `objects` is valid because
            // `ElementsRefusal` has found both lists equally long.
            if (entry.elements[static_cast<std::size_t>(index)] == E::VehicleRecord)
                return UpwardLink<TravellingEventSenders>::Get().RecordPlayer(element);
            const std::int32_t* number = element.Get<std::int32_t>();
            return number != nullptr ? std::optional(*number) : std::nullopt;
        }
        case SimpleEvent:
        case B: return std::nullopt;
    }
    return std::nullopt;
}

// Why the elements of a list payload differ from the entry's, or nothing. A vehicle record is
// checked where its player is read.
std::optional<std::string> ElementsRefusal(const Entry& entry, const EventInfo& info) {
    if (entry.payload != U) return std::nullopt;
    const auto& objects = As<EventInfo_U>(&info)->objects;
    // Compared first so that one index serves both lists below. A `ShellHit` list of five is
    // refused with "5 elements where 6 belong", even if those five fit.
    if (objects.size() != entry.elements.size())
        return fmt::format("{0} elements where {1} belong", objects.size(), entry.elements.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const bool fits = entry.elements[i] == E::Int       ? objects[i].Get<std::int32_t>() != nullptr
                          : entry.elements[i] == E::Vector3 ? objects[i].Get<engine::Vector3>() != nullptr
                                                            : objects[i].Get<net::CustomValue>() != nullptr;
        if (!fits) return fmt::format("element {0} is a {1}", i, net::ValueTypeName(objects[i].Type()));
    }
    return std::nullopt;
}

std::optional<std::string> ShapeRefusal(const Entry& entry, const EventInfo* info) {
    if (!HasClass(entry.payload, info)) return std::string("its payload is of another class");
    // Null reaches this point only for `SimpleEvent`, which has no elements to check.
    return info != nullptr ? ElementsRefusal(entry, *info) : std::nullopt;
}

}  // namespace

std::span<const Entry> All() { return kTable; }

const Entry* Find(EventId id) {
    // The first row with the id wins, so a second row for the same id would have no effect. The
    // pointer leads into the constant table and stays valid.
    const auto found = std::ranges::find(kTable, id, &Entry::id);
    return found != kTable.end() ? &*found : nullptr;
}

std::optional<std::string> RaiseRefusal(EventId id, const EventInfo* info) {
    const Entry* entry = Find(id);
    if (entry == nullptr) return std::string("it never goes to other clients");
    // Only the shape is checked on the raising side; who may send is judged by the receiving
    // client.
    return ShapeRefusal(*entry, info);
}

std::optional<std::string> ArrivalRefusal(EventId id, const EventInfo* info, std::int32_t sender) {
    const Entry* entry = Find(id);
    if (entry == nullptr) return std::string("it never comes from another client");
    if (const std::optional<std::string> shape = ShapeRefusal(*entry, info)) return shape;
    const TravellingEventSenders& senders = UpwardLink<TravellingEventSenders>::Get();
    // Comes before the per-entry rules, so even `AnyPlayer` events need a sender in the battle.
    if (!senders.InBattle(sender)) return std::string("the sender is in no battle with this client");
    if (entry->names != kNoField) {
        // `info` may be null for a `SimpleEvent` row, so such a row must leave both `names` and
        // `speaksFor` at `kNoField`.
        const std::optional<std::int32_t> named = IntField(*entry, *info, entry->names);
        if (!named || !senders.IsPlayerId(*named)) return std::string("it names no player");
    }
    std::optional<std::int32_t> speaksFor;
    if (entry->speaksFor != kNoField) {
        speaksFor = IntField(*entry, *info, entry->speaksFor);
        // A vehicle may be named by its view's owner, which is 0 for one the room owns.
        const bool roomOwned = entry->sender == Owner && speaksFor == 0;
        // 0 is let through for `Owner` alone; under `OwnPlayer` it must pass `IsPlayerId` like any
        // other number.
        if (!speaksFor || (!roomOwned && !senders.IsPlayerId(*speaksFor))) return std::string("it names no player");
    }
    switch (entry->sender) {
        case Master:
            if (senders.IsMaster(sender)) return std::nullopt;
            return std::string("only the master sends it");
        case Owner:
            // For 0 there is no player to speak for, so the master alone passes. For 7,
            // `MaySpeakFor` decides.
            if (*speaksFor == 0 ? senders.IsMaster(sender) : senders.MaySpeakFor(sender, *speaksFor)) return std::nullopt;
            return fmt::format("only the owner of {0} or the master sends it", *speaksFor);
        case OwnPlayer:
            // Player ids and sender numbers are compared directly: sender 3 may send an event that
            // names 3, while one that names 4 is refused.
            if (*speaksFor == sender) return std::nullopt;
            return fmt::format("it speaks for player {0}", *speaksFor);
        case AnyPlayer: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace TravellingEvents
