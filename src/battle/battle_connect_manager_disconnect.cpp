// Held seats (the master's "bs" and "rp") and the orderly disconnect.
#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "platform/engine/wait_instructions.h"
#include "platform/net/custom_types.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "platform/net/room.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/server/manager.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

using Disconnect::PlayerDisconnectInfo;

namespace {

constexpr const char* kHeldSeatsKey = "bs";
// PublishHeldSeats writes this count in the same update as the list, so the two agree.
constexpr const char* kHeldSeatCountKey = "rp";
constexpr float kTrimDelay = 0.5f;
constexpr float kTrimInterval = 2.0f;

// The pointer leads into the current room, so callers fetch it again for each use; CheckBusyList
// does so on every pass rather than keep it across a wait.
const net::Hashtable* RoomProperties() {
    const net::Room* room = net::Network::CurrentRoom();
    return room != nullptr ? &room->CustomProperties : nullptr;
}

std::vector<PlayerDisconnectInfo> CurrentSeats() {
    const net::Hashtable* properties = RoomProperties();
    return properties != nullptr ? BattleConnectManager::HeldSeats(*properties) : std::vector<PlayerDisconnectInfo>{};
}

// The network clock as it meets `ReconnectTill`.
float NetTime() { return static_cast<float>(net::Network::Time()); }

}  // namespace

// Decodes the list all or nothing. An absent key, a value of another type and an unreadable entry
// give the same empty result, so callers cannot tell them from a room without held seats.
std::vector<PlayerDisconnectInfo> BattleConnectManager::HeldSeats(const net::Hashtable& roomProperties) {
    std::vector<PlayerDisconnectInfo> seats;
    const net::Value* value = roomProperties.Find(kHeldSeatsKey);
    const net::ObjectArray* list = value != nullptr ? value->Get<net::ObjectArray>() : nullptr;
    if (list == nullptr) return seats;
    seats.reserve(list->size());
    for (const net::Value& entry : *list) {
        const auto seat = entry.GetCustom<PlayerDisconnectInfo>();
        // Returns a fresh empty list, dropping the seats already decoded. CheckBusyList decodes
        // entries itself because it has to skip a bad one and keep the rest.
        if (seat == nullptr) return {};
        seats.push_back(*seat);
    }
    return seats;
}

// Gives one team id per held seat, in list order and with repeats: two seats held for team 1 yield
// 1 twice, so the result can be counted per team.
std::vector<std::int32_t> BattleConnectManager::HeldSeatTeams(const net::Hashtable& roomProperties) {
    std::vector<std::int32_t> teams;
    for (const PlayerDisconnectInfo& seat : HeldSeats(roomProperties)) teams.push_back(seat.TeamId);
    return teams;
}

// Answers from the local disconnectDictionary, not from the room properties, and does not look at
// ReconnectTill: a seat past its limit is still found until the dictionary is refilled.
std::optional<std::int32_t> BattleConnectManager::GetDisconnectInfoForPlayer(std::int32_t profileId) {
    if (Instance() == nullptr) return std::nullopt;
    const auto found = Instance()->disconnectDictionary.find(profileId);
    if (found == Instance()->disconnectDictionary.end()) return std::nullopt;
    return found->second.TeamId;
}

// Picks the lowest actor number among the other players, or -1 when there are none. With the local
// player as 2 and others 5 and 3, the result is 3.
std::int32_t BattleConnectManager::GetNextMasterId() {
    const net::Room* room = net::Network::CurrentRoom();
    if (room == nullptr) return -1;
    std::int32_t next = -1;
    for (const net::Player* player : room->Players()) {
        if (player == nullptr || player->IsLocal) continue;
        if (next == -1 || player->ActorNumber < next) next = player->ActorNumber;
    }
    return next;
}

void BattleConnectManager::SubscribeSeatHandlers(bool on) {
    using Handler = void (BattleConnectManager::*)(EventId, EventInfo*);
    // One table serves both directions, so every handler subscribed here is also unsubscribed with
    // the same id and method.
    const std::pair<EventId, Handler> handlers[] = {
        {EventId::TankJoinedBattle, &BattleConnectManager::OnTankConnected},
        {EventId::NormalDisconnectNotice, &BattleConnectManager::OnDisconnectRequest},
        {EventId::MasterDisconnectAnswer, &BattleConnectManager::OnMasterDisconnectResponse},
        {EventId::NowImMaster, &BattleConnectManager::OnNowImMaster},
    };
    for (const auto& [id, handler] : handlers) {
        if (on) Dispatcher::Subscribe(id, {this, handler}, 3);
        else Dispatcher::Unsubscribe(id, {this, handler});
    }
}

// Rebuilds the dictionary from nothing, so released seats vanish from it. If a profile id occurs
// twice, the later seat wins.
void BattleConnectManager::FillDisconnectDictionary(const std::vector<PlayerDisconnectInfo>& seats) {
    disconnectDictionary.clear();
    for (const PlayerDisconnectInfo& seat : seats) disconnectDictionary.insert_or_assign(seat.InnerId, seat);
}

// Sends list and count in one property change, then refills the local dictionary at once instead
// of waiting for the room to report the change. The caller passes the complete new list, since it
// replaces the old one.
void BattleConnectManager::PublishHeldSeats(const std::vector<PlayerDisconnectInfo>& seats, bool removeWhenEmpty) {
    net::Hashtable changed;
    if (seats.empty() && removeWhenEmpty) {
        // An empty value takes the place of the array here; without removeWhenEmpty an empty array
        // is sent. The count is 0 in both cases.
        changed.Set(kHeldSeatsKey, net::Value());
    } else {
        net::ObjectArray list;
        list.reserve(seats.size());
        for (const PlayerDisconnectInfo& seat : seats) list.push_back(net::CustomTypes::Make(seat));
        changed.Set(kHeldSeatsKey, net::Value(std::move(list)));
    }
    changed.Set(kHeldSeatCountKey, net::Value(static_cast<std::int32_t>(seats.size())));
    net::Network::SetRoomProperties(changed);
    FillDisconnectDictionary(seats);
}

// Decides whether a leaver gets a held seat. Only the master writes seats; announced leavers,
// kicked players and the player recorded in LastMasterId get none.
void BattleConnectManager::CatchOthersDisconnect(const std::shared_ptr<TankData>& leaver) {
    if (leaver == nullptr) return;
    if (!IsMasterClient()) {
        // A dropped master's leave comes before the switch: the next master decides.
        const net::Player* master = net::Network::MasterClient();
        if (master == nullptr || master->ActorNumber == leaver->playerId) undecidedLeavers.push_back(leaver);
        return;
    }
    if (leaver->playerId == LastMasterId) return;
    // The erase is both test and clean-up: the notice stored by OnDisconnectRequest counts for one
    // leave. This set is keyed by player id, while the kicked set below is keyed by profile id.
    if (normalDisconnect.erase(leaver->playerId) > 0) return;
    if (kicked.erase(leaver->profileId) > 0) return;
    std::vector<PlayerDisconnectInfo> seats = CurrentSeats();
    // Keyed by the record's own profile id, as the room service does not name the connection's user.
    seats.emplace_back(leaver->profileId, NetTime() + GameData::reconnectTimeout, leaver->teamId);
    // The seat's limit is a moment on the network clock, not a duration: a drop at 1000 with a
    // timeout of 60 is held until 1060, which any client can compare with its own reading of that
    // clock.
    PublishHeldSeats(seats, false);
}

// Handles an arrival while seats are held: a returning owner releases the seat, and a newcomer who
// would take the place of an absent player is disconnected. With no held seats there is nothing to
// check.
void BattleConnectManager::OnTankConnected(EventId /*id*/, EventInfo* info) {
    if (!IsMasterClient() || !IsEnabled()) return;
    const auto* joined = dynamic_cast<EventInfo_I*>(info);
    std::vector<PlayerDisconnectInfo> seats = CurrentSeats();
    if (joined == nullptr || seats.empty()) return;
    const auto vehicle = BattleState::allVehicles.find(joined->int1);
    if (vehicle == BattleState::allVehicles.end() || vehicle->second == nullptr || vehicle->second->data == nullptr) return;
    const TankData& record = *vehicle->second->data;
    if (vehicle->second->IsBot()) return;
    // Matching goes by profile id, because the list stores no player id for the connection.
    const auto removed = std::erase_if(seats, [&record](const PlayerDisconnectInfo& seat) {
        return seat.InnerId == record.profileId;
    });
    if (removed > 0) {
        PublishHeldSeats(seats, false);
        return;
    }
    const net::Room* room = net::Network::CurrentRoom();
    // Held seats count as occupied. With MaxPlayers 10, 9 players and 1 held seat fit exactly,
    // while 9 players and 2 held seats make 11 and the newcomer has to go.
    if (room == nullptr || room->PlayerCount() + static_cast<int>(seats.size()) <= room->MaxPlayers) return;
    // Recorded before the connection is closed, so that CatchOthersDisconnect finds the mark when
    // the leave arrives and holds no seat for a kicked player.
    kicked.insert(record.profileId);
    net::Network::CloseConnection(record.playerId);
    if (auto* server = Http::Manager::Instance()) {
        server->ReportStats("battle", "KickedByMaster",
                            {{"tankId", std::to_string(record.profileId)}, {"DisconnectCause", "Excess in room"}});
    }
}

void BattleConnectManager::OnNowImMaster(EventId /*id*/, EventInfo* /*info*/) {
    // The exchange empties the member before the loop starts. CatchOthersDisconnect may append to
    // undecidedLeavers, which would otherwise change the vector being walked. While the manager is
    // disabled, the waiting leavers are dropped undecided.
    for (const std::shared_ptr<TankData>& leaver : std::exchange(undecidedLeavers, {})) {
        if (IsEnabled()) CatchOthersDisconnect(leaver);
    }
    StartRoutine(CheckBusyList());
}

// Removes expired seats for as long as the client is in a room. The master check is repeated on
// each pass, so a client without the role skips the work but keeps the routine alive.
engine::Routine BattleConnectManager::CheckBusyList() {
    co_yield engine::WaitSeconds{kTrimDelay};
    while (net::Network::InRoom()) {
        if (IsMasterClient()) {
            const net::Hashtable* properties = RoomProperties();
            const net::Value* held = properties != nullptr ? properties->Find(kHeldSeatsKey) : nullptr;
            if (held != nullptr && held->Get<net::ObjectArray>() != nullptr) {
                const net::ObjectArray& list = *held->Get<net::ObjectArray>();
                const float now = NetTime();
                std::vector<PlayerDisconnectInfo> kept;
                for (const net::Value& entry : list) {
                    const auto seat = entry.GetCustom<PlayerDisconnectInfo>();
                    // A seat whose limit equals the current time is still kept; it goes on the
                    // first pass after that. Unreadable entries are left out here too.
                    if (seat != nullptr && !(seat->ReconnectTill < now)) kept.push_back(*seat);
                }
                // Publishing only when the length changed spares the room a property update on
                // every pass.
                if (kept.size() != list.size()) {
                    PublishHeldSeats(kept, true);
                    Dispatcher::SendLocalEvent(EventId::RoomBusyListTrimmed);
                }
            }
        }
        co_yield engine::WaitSeconds{kTrimInterval};
    }
}

// Leaves on purpose, with an optional continuation. Without a manager there is no one to run the
// routine, so the disconnect and the continuation happen immediately.
void BattleConnectManager::ForcedDisconnect(std::function<void()> then) {
    if (Instance() == nullptr) {
        net::Network::Disconnect();
        if (then) then();
        return;
    }
    // OnDropped reads this flag: when a continuation will deal with the leave, no cause or trouble
    // event is sent.
    Instance()->leaveHandled = static_cast<bool>(then);
    Instance()->StartRoutine(Instance()->ForcedDisconnecting(std::move(then)));
}

// Announces the leave, waits for the answer, then disconnects. The receiver's normalDisconnect
// entry is what keeps this player from getting a held seat.
engine::Routine BattleConnectManager::ForcedDisconnecting(std::function<void()> then) {
    const std::int32_t ownId = net::Network::LocalPlayer().ActorNumber;
    EventInfo_I notice(ownId);
    const std::int32_t next = GetNextMasterId();
    // A leaving master notifies the player expected to succeed it, since that client will judge
    // the leave. A master who is alone falls through to the other branch and addresses itself.
    if (IsMasterClient() && next != -1) {
        noticeReceiver = next;
        Dispatcher::Send(EventId::NormalDisconnectNotice, &notice, Dispatcher::EventTargetType::ToSpecific, next);
    } else {
        const net::Player* master = net::Network::MasterClient();
        noticeReceiver = master != nullptr ? master->ActorNumber : 0;
        Dispatcher::Send(EventId::NormalDisconnectNotice, &notice, Dispatcher::EventTargetType::ToMaster);
    }
    state = CatcherState::WaitingMasterResponse;
    waitingSince = engine::Time::time();
    // Ends on the answer or after MAX_MASTER_RESPONSE_WAITING, so an unresponsive receiver delays
    // the leave but cannot block it.
    while (state != CatcherState::ForcedDisconnect &&
           engine::Time::time() - waitingSince < MAX_MASTER_RESPONSE_WAITING) {
        co_yield engine::NextFrame{};
    }
    // Needed after a timeout, when the state is still WaitingMasterResponse. It must be set before
    // Disconnect, because OnDropped takes this state as a leave that needs no reconnect.
    state = CatcherState::ForcedDisconnect;
    // The room service reports only the disconnect, not the room left with it.
    const bool leavesRoom = net::Network::InRoom();
    net::Network::Disconnect();
    if (leavesRoom) Dispatcher::SendLocalEvent(EventId::LeftRoom);
    if (then) then();
}

void BattleConnectManager::OnDisconnectRequest(EventId /*id*/, EventInfo* info) {
    const auto* notice = dynamic_cast<EventInfo_I*>(info);
    // A notice naming a player without a vehicle gets no answer, so its sender waits out the full
    // limit.
    if (notice == nullptr || !BattleState::allVehicles.contains(notice->int1)) return;
    // Stored before the answer goes out, because the answer lets the sender disconnect and the
    // leave must find the entry.
    normalDisconnect.insert(notice->int1);
    Dispatcher::Send(EventId::MasterDisconnectAnswer, nullptr, Dispatcher::EventTargetType::ToSpecific, notice->int1);
}

void BattleConnectManager::OnMasterDisconnectResponse(EventId /*id*/, EventInfo* /*info*/) {
    // An answer that comes after the wait has ended must not alter the state.
    if (state != CatcherState::WaitingMasterResponse) return;
    const std::int32_t sender = Dispatcher::CurrentSender();
    // This client's own answer (sender 0) counts when the notice stayed here.
    const bool fromReceiver = sender == noticeReceiver || (sender == 0 && noticeReceiver == net::Network::LocalPlayer().ActorNumber);
    if (!fromReceiver) {
        engine::Debug::LogWarning(fmt::format("BattleConnectManager: a disconnect answer from {0} ignored", sender));
        return;
    }
    // This change ends the waiting loop in ForcedDisconnecting; the disconnect itself happens
    // there.
    state = CatcherState::ForcedDisconnect;
}
