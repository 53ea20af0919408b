// `BattleConnectManager`: the battle scene's connection watcher. It receives the networking
// client's connection and room callbacks for the battle, keeps the connection state, turns the
// callbacks into local dispatcher events, and brings a player whose connection drops mid-battle
// back into the same room with the same record, place and score row. It keeps named values across
// a reconnect; on the master it holds the seats of dropped players in the room property "bs" (and
// their count in "rp") until they return or their time runs out, and it leaves the room in order,
// telling the (next) master first. One per battle scene, ending with it; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/net/net_callbacks.h"
#include "platform/net/value.h"
#include "src/battle/catcher_state.h"
#include "src/battle/player_disconnect_info.h"
#include "src/core/event_id.h"

class EventInfo;
class PlayerStat;
class TankData;

class BattleConnectManager : public engine::Behaviour, public net::NetCallbacks {
public:
    static constexpr const char* NORMAL_DISCONNECT_CAUSE = "NormalDisconnectForUserRequest";
    static constexpr const char* FAILURE_DISCONNECT_CAUSE = "FailureDisconnect";
    static constexpr float RECONNECT_TIMEOUT = 45.0f;
    static constexpr float RECONNECT_DELAY = 0.5f;
    static constexpr float RECONNECT_REPEAT_INTERVAL = 2.0f;
    static constexpr float MAX_MASTER_RESPONSE_WAITING = 3.0f;

    // The live one, or null.
    static BattleConnectManager* Instance();
    // This client is the room's master and still connected: the master test of all battle code.
    static bool IsMasterClient();

    // The team of the seat held for that profile id in this client's index; none when no seat is held.
    static std::optional<std::int32_t> GetDisconnectInfoForPlayer(std::int32_t profileId);
    // The team of each seat held in the room's "bs", oldest first.
    static std::vector<std::int32_t> HeldSeatTeams(const net::Hashtable& roomProperties);
    // The held seats of a "bs" value; none for anything but an array of 'D' records.
    static std::vector<Disconnect::PlayerDisconnectInfo> HeldSeats(const net::Hashtable& roomProperties);
    // The lowest player id among the room's other players; -1 without any.
    static std::int32_t GetNextMasterId();

    // Leaves the room by this client's own decision, in order: tells the (next) master, waits up to
    // `MAX_MASTER_RESPONSE_WAITING` for its answer, disconnects, then runs `then` (may be empty). A
    // following loss of connection is then no drop.
    static void ForcedDisconnect(std::function<void()> then);

    // The set of objects that receive the networking client's callbacks. Emptying it lets go only
    // of what was added here: others (the dispatcher's own receiver) stay with the client.
    static void AddNetMessageTarget(net::NetCallbacks* target);
    static void RemoveNetMessageTarget(net::NetCallbacks* target);
    static void ClearNetMessageTargets();

    // Reconnecting is allowed by the server options and the client is not offline.
    bool IsEnabled() const;
    bool Reconnecting() const;
    bool InBattle() const { return state == CatcherState::InBattle; }
    CatcherState State() const { return state; }

    void StoreValue(std::string name, net::Value value);
    // Null when nothing is kept under that name.
    const net::Value* GetStoredValue(std::string_view name) const;

    // Gives the battle up: the connection-error message, the battle's end report with `cause`, the
    // way back to the hangar.
    void ToHangar(const std::string& cause);

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // ---- networking callbacks ----
    void OnConnected() override;
    void OnRoomListReceived(const std::vector<net::RoomInfo>& rooms) override;
    void OnJoinedRoom() override;
    void OnCreatedRoom() override;
    void OnMasterClientSwitched(net::Player& newMaster) override;
    void OnLeftRoom() override;
    void OnPlayerEntered(net::Player& player) override;
    void OnPlayerLeft(net::Player& player) override;
    void OnFailedToConnect(net::DisconnectCause cause) override;
    void OnConnectionFailed(net::DisconnectCause cause) override;
    void OnJoinRoomFailed(const std::string& message) override;
    void OnDisconnected(net::DisconnectCause cause) override;

    std::string LastRoomName;
    engine::Vector3 MyLastPosition;
    engine::Quaternion MyLastRotation;
    // The own vehicle's record and score row at the drop: the same objects, not copies.
    std::shared_ptr<TankData> MyLastTankData;
    std::shared_ptr<PlayerStat> MyLastPlayerStat;
    bool RespawnAfterReconnect = false;
    std::int32_t LastMasterId = 0;
    // True until the first reconnect of this battle starts.
    bool FirstConnect = true;

private:
    // Held seats and the orderly disconnect (battle_connect_manager_disconnect.cpp).
    void SubscribeSeatHandlers(bool on);
    // The master's decision on a leaver's seat.
    void CatchOthersDisconnect(const std::shared_ptr<TankData>& leaver);
    void FillDisconnectDictionary(const std::vector<Disconnect::PlayerDisconnectInfo>& seats);
    // Publishes "bs" (removed when `removeWhenEmpty` and nothing is left) and "rp", and rebuilds the index.
    void PublishHeldSeats(const std::vector<Disconnect::PlayerDisconnectInfo>& seats, bool removeWhenEmpty);
    engine::Routine CheckBusyList();
    engine::Routine ForcedDisconnecting(std::function<void()> then);
    void OnTankConnected(EventId id, EventInfo* info);
    void OnDisconnectRequest(EventId id, EventInfo* info);
    void OnMasterDisconnectResponse(EventId id, EventInfo* info);
    void OnNowImMaster(EventId id, EventInfo* info);

    std::set<std::int32_t> kicked;
    std::set<std::int32_t> normalDisconnect;
    std::map<std::int32_t, Disconnect::PlayerDisconnectInfo> disconnectDictionary;
    // Leavers whose seat nobody could decide: the master itself had left; the next master decides.
    std::vector<std::shared_ptr<TankData>> undecidedLeavers;
    // The player the notice of the orderly disconnect went to; its answer alone counts.
    std::int32_t noticeReceiver = 0;
    float waitingSince = 0.0f;

    void OnMainTankAppeared(EventId id, EventInfo* info);
    // Keeps the record for the way back and stops the component's routines.
    void BeforeReconnect();
    engine::Routine Reconnect();
    // The drop decision: reconnect, an orderly exit, or a trouble disconnect.
    void OnDropped();

    CatcherState state = CatcherState::Sleep;
    std::int32_t playersCount = 0;
    std::unordered_map<std::string, net::Value> storeForReconnect;
    // A forced disconnect's follow-up has taken the player out: its loss of connection is no trouble.
    bool leaveHandled = false;
    // `NowImMaster` went out for the room's current naming of this client as master.
    bool masteryAnnounced = false;

    // Sends `NowImMaster` when the room names this client master and it has not been said yet.
    void AnnounceMastery(bool created);
};
