/*
 * Keeps a set of the actors counted as platoon members on the master client and publishes its size
 * as the room's "plc". Joining clients announce themselves through a dispatcher event sent to the
 * master, whose handler checks the request, adds the actor and writes the size. A leaving player
 * is taken out of the set first, and then the same handler writes the new size. A client that
 * becomes master has no usable set yet and rebuilds it from the room's players.
 */
#include "src/friends/room_platoon_players_counter.h"

#include <algorithm>
#include <string>

#include "platform/di/injector.h"
#include "platform/engine/debug.h"
#include "platform/net/network.h"
#include "platform/net/room.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/platoon_match_maker.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/friends/platoons_controller.h"


namespace {

constexpr int kRoomPlatoonPlayersCounterEventPriority = 3;

std::string RoomText() {
    const net::Room* room = net::Network::CurrentRoom();
    if (room == nullptr) return "no room";
    return "room " + room->Name + ", pl " + std::to_string(RoomPlatoonPlayersCounter::RoomPlatoonId()) + ", plc " +
           std::to_string(RoomPlatoonPlayersCounter::RoomPlatoonCount()) + ", players " + std::to_string(room->PlayerCount());
}

}  // namespace

// Zero stands for no platoon: the join, leave, master and change handlers all stop on it, so this
// class writes no "plc" in an ordinary room.
std::int32_t RoomPlatoonPlayersCounter::RoomPlatoonId() {
    const net::Room* room = net::Network::CurrentRoom();
    const net::Value* value = room != nullptr ? room->CustomProperties.Find("pl") : nullptr;
    return value != nullptr ? value->AsInt(0) : 0;
}

std::int32_t RoomPlatoonPlayersCounter::RoomPlatoonCount() {
    const net::Room* room = net::Network::CurrentRoom();
    const net::Value* value = room != nullptr ? room->CustomProperties.Find("plc") : nullptr;
    return value != nullptr ? value->AsInt(0) : 0;
}

void RoomPlatoonPlayersCounter::Inject(di::Injector& injector) {
    // Only a plain pointer is kept, so this object does not own the controller. If nothing
    // resolves it stays null, and IsMember and OnJoinedRoom fall back to
    // PlatoonsController::Instance().
    if (auto controller = injector.TryResolve<PlatoonsController>()) platoonsController = controller.get();
    logger = injector.TryResolve<KR::ILogger>(kLogChannel);
}

void RoomPlatoonPlayersCounter::Awake() {
    BattleConnectManager::AddNetMessageTarget(this);
    Dispatcher::Subscribe(EventId::NowImMaster, {this, &RoomPlatoonPlayersCounter::OnImMaster}, kRoomPlatoonPlayersCounterEventPriority);
    Dispatcher::Subscribe(EventId::ChangeRoomPlatoonCount, {this, &RoomPlatoonPlayersCounter::OnChangeRoomPlatoonCount},
                          kRoomPlatoonPlayersCounterEventPriority);
}

void RoomPlatoonPlayersCounter::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::NowImMaster, {this, &RoomPlatoonPlayersCounter::OnImMaster});
    Dispatcher::Unsubscribe(EventId::ChangeRoomPlatoonCount, {this, &RoomPlatoonPlayersCounter::OnChangeRoomPlatoonCount});
    BattleConnectManager::RemoveNetMessageTarget(this);
}

// Decides membership by the platoon's id being among the player's ids. For the local player these
// come from the controller, for others from what PlatoonIdsOf reads off the player. Without a
// controller the local list is empty, so the local player counts as no member.
bool RoomPlatoonPlayersCounter::IsMember(const net::Player& player, std::int32_t platoonId) const {
    // This client's own "pl" may not have come back from the room yet; its platoons are known here.
    const PlatoonsController* controller = platoonsController != nullptr ? platoonsController : PlatoonsController::Instance();
    const std::vector<std::int32_t> ids = player.IsLocal ? (controller != nullptr ? controller->MyPlatoonIds() : std::vector<std::int32_t>{})
                                                         : PlatoonMatchMaker::PlatoonIdsOf(player);
    return std::ranges::find(ids, platoonId) != ids.end();
}

void RoomPlatoonPlayersCounter::SetCount(std::int32_t count) {
    const net::Room* room = net::Network::CurrentRoom();
    const std::int32_t players = room != nullptr ? room->PlayerCount() : 0;
    // Limits what is written to the players present: a count of 3 in a room of 2 becomes 2.
    // Outside a room both bounds are 0.
    net::Network::SetRoomProperties({{"plc", net::Value(std::clamp(count, 0, players))}});
}

void RoomPlatoonPlayersCounter::OnJoinedRoom() {
    // Set before the early returns below, because OnImMaster needs it on clients that are not in
    // the platoon too.
    joinedRoomEventFired = true;
    Verbose("RoomPlatoonPlayersCounter.OnJoinedRoom(): {0}", RoomText());
    const PlatoonsController* controller = platoonsController != nullptr ? platoonsController : PlatoonsController::Instance();
    const std::int32_t platoon = RoomPlatoonId();
    if (controller == nullptr || platoon == 0) return;
    std::vector<std::int32_t> mine = controller->MyPlatoonIds();
    if (std::ranges::find(mine, platoon) == mine.end()) return;
    Verbose("RoomPlatoonPlayersCounter.OnJoinedRoom: increasing PLC");
    // The master checks the membership on this client's "pl": it goes out before the request.
    if (const auto text = PlatoonsController::SerializePlatoonIds(&mine)) {
        net::Network::SetPlayerProperties({{"pl", net::Value(*text)}});
    }
    EventInfo_B increase(true);
    Dispatcher::Send(EventId::ChangeRoomPlatoonCount, &increase, Dispatcher::EventTargetType::ToMaster);
}

void RoomPlatoonPlayersCounter::OnPlayerLeft(net::Player& player) {
    if (!net::Network::IsMasterClient()) return;
    const std::int32_t platoon = RoomPlatoonId();
    Verbose("RoomPlatoonPlayersCounter.OnPlayerLeft(): player {0} left, {1}", player.ActorNumber, RoomText());
    // The platoon is tested first, so the set stays untouched in an ordinary room. Erasing yields
    // 0 for an actor who was never counted, and such a player's leaving changes nothing.
    if (platoon == 0 || m_counted.erase(player.ActorNumber) == 0) return;
    Verbose("RoomPlatoonPlayersCounter.OnPlayerLeft(): a member of platoon {0} left, decreasing PLC", platoon);
    // The handler accepts a decrease only while this flag is up, so it has to run within Send.
    // Clearing the flag afterwards closes that window for other decreases.
    m_leaving = true;
    EventInfo_B decrease(false);
    Dispatcher::Send(EventId::ChangeRoomPlatoonCount, &decrease, Dispatcher::EventTargetType::ToMaster);
    m_leaving = false;
}

void RoomPlatoonPlayersCounter::OnImMaster(EventId, EventInfo*) {
    Verbose("RoomPlatoonPlayersCounter.OnImMaster(): {0}", RoomText());
    const std::int32_t platoon = RoomPlatoonId();
    if (platoon == 0) return;
    // Becoming master can be reported before the join is. No count is made then; OnJoinedRoom
    // later sends this client's own increase if it is a member.
    if (!joinedRoomEventFired) {
        Verbose("RoomPlatoonPlayersCounter.OnImMaster(): OnJoinedRoom not fired yet, bailing out");
        return;
    }
    // Starts from an empty set so that actors from an earlier spell as master do not linger. With
    // players 1, 2 and 5 present and 1 and 5 in the platoon, the set becomes 1 and 5 and "plc"
    // becomes 2.
    m_counted.clear();
    if (const net::Room* room = net::Network::CurrentRoom()) {
        for (const net::Player* player : room->Players()) {
            if (player != nullptr && IsMember(*player, platoon)) m_counted.insert(player->ActorNumber);
        }
    }
    const auto count = static_cast<std::int32_t>(m_counted.size());
    Verbose("{0}.{1}(): I'M MASTER, recounted my flock, setting PLC to: {2}", "RoomPlatoonPlayersCounter", "OnImMaster", count);
    SetCount(count);
}

void RoomPlatoonPlayersCounter::OnChangeRoomPlatoonCount(EventId, EventInfo* info) {
    // The cast gives null for a null payload as well as for one of another type, and both are
    // ignored below.
    const auto* change = dynamic_cast<const EventInfo_B*>(info);
    if (!net::Network::IsMasterClient() || change == nullptr) return;
    Verbose("RoomPlatoonPlayersCounter.OnChangeRoomPlatoonCount start: {0}", RoomText());
    const std::int32_t platoon = RoomPlatoonId();
    if (platoon == 0) return;
    const std::int32_t sender = Dispatcher::CurrentSender();
    // A sender of 0 is taken as this client, as when the master itself joins as a member, and is
    // replaced by its actor number for the lookup and the set.
    const std::int32_t actor = sender == 0 ? net::Network::LocalPlayer().ActorNumber : sender;
    const net::Player* player = net::Network::FindPlayer(actor);
    if (change->bool1) {
        // The null test must come first because IsMember takes a reference. An actor already in
        // the set is refused, so a repeated request cannot raise the count twice.
        if (player == nullptr || !IsMember(*player, platoon) || m_counted.contains(actor)) {
            engine::Debug::LogWarning("RoomPlatoonPlayersCounter: refused an increase of PLC from player " + std::to_string(actor));
            return;
        }
        m_counted.insert(actor);
        SetCount(static_cast<std::int32_t>(m_counted.size()));
    } else {
        // A request from another client has a sender other than 0 and is refused, whatever the
        // flag says.
        if (sender != 0 || !m_leaving) {
            engine::Debug::LogWarning("RoomPlatoonPlayersCounter: refused a decrease of PLC from player " + std::to_string(actor));
            return;
        }
        // OnPlayerLeft has already erased the actor, so nothing is subtracted here: with 1, 5 and
        // 7 counted and 5 gone, the size written is 2.
        SetCount(static_cast<std::int32_t>(m_counted.size()));
    }
    Verbose("RoomPlatoonPlayersCounter.OnChangeRoomPlatoonCount end: {0}", RoomText());
}
