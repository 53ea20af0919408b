// `Http::BattleServer`: reports each battle to the game server. The start is one request whose
// answer gives the battle id and options; every later report is an event queued as JSON text and
// sent in batches to "/battle/events" every 20 s, at once when the battle ends, 2 s after a
// failed batch, each within the server's size bound; the end is tried four times and its answer
// fills `result`. A component on the HTTP manager's object, alive for the whole run; the battle
// flow prepares, starts, feeds and ends it. Main thread only (frames, request callbacks,
// dispatcher events, input notices).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/json_fwd.h"
#include "src/core/event_id.h"
#include "src/data/bonus_type.h"
#include "src/data/records/vehicle_info.h"
#include "src/server/battle_options.h"
#include "src/server/battle_result.h"
#include "src/server/request.h"

class EventInfo;
class VehicleUpgrades;

namespace input {
class Controller;
enum class ControllerType : std::int32_t;
}  // namespace input

namespace net {
class Room;
}  // namespace net

namespace Http {

class BattleServer : public engine::Behaviour {
public:
    using Finished = std::function<void(bool)>;
    using Consumables = std::map<std::int32_t, std::int32_t>;

    class ControllerTime {
    public:
        bool isActive = false;
        float activeTime = 0.0f;
        float lastActivationTime = 0.0f;
    };

    static constexpr const char* kNetVersion = "1.91";
    static constexpr const char* kEndPath = "/battle/end";

    // The live battle report of the run (the first to wake, on an active object), or null: the
    // battle's components ask for it every frame, so nothing searches the scene for it.
    static BattleServer* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // When the battle scene starts: a fresh battle id, counter, options, result and callbacks.
    // Also empties what an earlier battle left queued and restores the end's retries, so nothing
    // of that battle goes out under the next id and the next battle's failed batches are retried.
    void PrepareToBattle();
    // Posts the start report; `result` gets whether it was accepted.
    void StartBattle(const net::Room& room, const VehicleUpgrades& upgrades, const VehicleInfo::Parameters& parameters,
                     const Consumables& consumables, bool isCreateRoom, bool isBattleBegin, Finished result);

    // ---- the queued events ----
    void StartTimer(std::int32_t secondsFromStart);
    void Kill(std::int32_t victimId, std::int32_t experience);
    void Death(std::int32_t killerId);
    void UseConsumable(std::int32_t consumableId);
    void BuyRespawnBonus(BonusType type, std::int32_t gold);
    void BuyGameProlongation(std::int32_t gold);
    void BuyHastenRespawn();
    // Queues the end; `finished` (may be empty) gets whether the result arrived. Nothing without
    // a battle id.
    void EndBattle(std::string disconnectCause, Finished finished);

    bool IsWaitingForBattleEnd() const { return m_isWaitingForBattleEnd; }
    // Whether the game server answered the end of the battle prepared last.
    bool IsBattleEndAnswered() const { return m_isBattleEndAnswered; }
    void SetIsWaitingForBattleEnd(bool value) { m_isWaitingForBattleEnd = value; }

    BattleOptions options;
    // The start answer's "bots" object, which the bots code reads its names from.
    Json botNames;
    BattleResult result;
    std::int32_t sendEventsSeconds = 20;
    std::int32_t sendEventsRetrySeconds = 2;
    std::int32_t sendEventsRetryCount = 3;
    // The encoded events one batch carries at most (one always goes, however long): the game server
    // refuses a form body past 8 KB, and the request's own fields take the rest. What does not fit
    // goes in the next batch; while the end waits, the oldest events give way to it.
    std::size_t maxBatchEventBytes = 6 * 1024;
    std::int32_t battleId = -1;
    std::int32_t eventsCounter = 0;
    bool isBattleBegin = false;

private:
    void DoRequest(std::string_view path, Json event, Request::Callback success = {}, Request::Callback fail = {});
    Json BattleStats() const;
    void SendBatch();
    // While the end waits, one batch must carry it: the oldest events that would take that batch
    // past its bound are dropped, with one log line.
    void TrimForTheEnd();
    void OnBatchDone(std::uint32_t battleSerial, bool carriesEnd, Response* response, bool succeeded);
    void OnTakeRequested(EventId id, EventInfo* info);
    void OnItemTaken(EventId id, EventInfo* info);
    void OnEndBattleRequestFaild(const Json& properEnd, const std::string& disconnectCause);

    void StartControllerTracking();
    void OnControllerActivated(input::Controller* controller);
    void ActivateController(input::ControllerType type);
    void StopControllerTracking();

    bool m_isWaitingForBattleEnd = false;
    bool m_isBattleEndAnswered = false;
    std::deque<std::string> m_events;
    std::size_t m_eventsSendingCount = 0;
    double m_canSendEvents = 0.0;
    bool m_isSendingActive = false;
    std::int32_t m_sendEventsRetryCount = 0;
    std::int32_t m_countTryEndBattleRequest = 0;
    // The end's callbacks, run only by a batch that carried the end event.
    Request::Callback cbSuccess;
    Request::Callback cbFail;
    // Grows with each prepared battle, so a batch of an earlier battle that lands late touches
    // neither the new queue nor its callbacks.
    std::uint32_t m_battleSerial = 0;
    // This client's own bonus take requests not yet credited. A take credited by another client
    // (the master) is reported only against one of them, so no peer can fill the report, and the
    // end's batch, with takes this client never asked for.
    std::int32_t m_ownTakeRequests = 0;
    bool m_loggedUnaskedTake = false;
    bool m_trackingControllers = false;

    float m_trackingStartTime = 0.0f;
    bool m_isMouseActive = false;
    std::map<input::ControllerType, ControllerTime> m_controllers;
    Json m_stats = Json::object();
};

}  // namespace Http
