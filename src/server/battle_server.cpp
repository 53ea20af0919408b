/*
 * Reports a battle to the game server as a queue of JSON events sent in batches. PrepareToBattle
 * clears the state, StartBattle obtains the battle id, and the reporting methods put events into
 * m_events through DoRequest. Update sends a batch when its countdown has run out and no other is
 * under way; OnBatchDone then removes the sent events or leaves them for a retry. EndBattle queues
 * the final event, whose outcome reaches the caller through cbSuccess or cbFail. Callbacks carry
 * m_battleSerial, so an answer for an earlier battle cannot touch the current one.
 */
#include "src/server/battle_server.h"

#include <cmath>
#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/input/input_manager.h"
#include "platform/net/network.h"
#include "platform/net/room.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "platform/engine/json_text.h"
#include "src/core/number_text.h"
#include "src/core/text_lookup.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/game_settings.h"
#include "src/data/price.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/server/battle_report_services.h"
#include "src/server/manager.h"

namespace input {
// The keys of "controllerStats".
KR_ENUM_NAMES(ControllerType, Keyboard, Mouse, Joystick, Custom)
}  // namespace input

namespace Http {

namespace {

using input::ControllerType;

BattleReportServices& Services() { return UpwardLink<BattleReportServices>::Get(); }

// The types that get a fresh entry in m_controllers when tracking starts.
constexpr ControllerType kControllerTypes[] = {ControllerType::Keyboard, ControllerType::Mouse,
                                               ControllerType::Joystick, ControllerType::Custom};

// The key of "stats" and the battle statistic it reports, in the order the server reads them.
struct StatKey {
    const char* json;
    const char* stat;
};
// Each row is copied into every event by BattleStats: the statistic "Hits_SACLOS", for example,
// goes out as "hitsSaclos".
constexpr StatKey kStatKeys[] = {
    {"shoots", "Shoots"},
    {"shootsSaclos", "Shoots_SACLOS"},
    {"shootsIrcm", "Shoots_IRCM"},
    {"shootsAtgw", "Shoots_ATGW"},
    {"shootsAgs", "Shoots_AGS"},
    {"shootsMachinegun", "Shoots_MachineGun"},
    {"hits", "Hits"},
    {"hitsSaclos", "Hits_SACLOS"},
    {"hitsAtgw", "Hits_ATGW"},
    {"hitsAgs", "Hits_AGS"},
    {"hitsMachinegun", "Hits_MachineGun"},
    {"hitsLandmine", "Hits_Landmine"},
    {"takenHits", "TakenHits"},
    {"takenHitsSaclos", "TakenHits_SACLOS"},
    {"takenHitsAtgw", "TakenHits_ATGW"},
    {"takenHitsAgs", "TakenHits_AGS"},
    {"takenHitsMachinegun", "TakenHits_MachineGun"},
    {"takenHitsLandmine", "TakenHits_Landmine"},
    {"givenDamage", "GivenDamage"},
    {"takenDamage", "TakenDamage"},
    {"givenDamageSaclos", "GivenDamage_SACLOS"},
    {"givenDamageAtgw", "GivenDamage_ATGW"},
    {"givenDamageAgs", "GivenDamage_AGS"},
    {"givenDamageMachinegun", "GivenDamage_MachineGun"},
    {"givenDamageLandmine", "GivenDamage_Landmine"},
    {"takenDamageSaclos", "TakenDamage_SACLOS"},
    {"takenDamageAtgw", "TakenDamage_ATGW"},
    {"takenDamageAgs", "TakenDamage_AGS"},
    {"takenDamageMachinegun", "TakenDamage_MachineGun"},
    {"takenDamageLandmine", "TakenDamage_Landmine"},
};

// Drops the fraction, so 12.9 gives 12. Infinity and NaN give 0, because converting them to an
// integer is undefined.
std::int64_t WholeSeconds(double stamp) { return std::isfinite(stamp) ? static_cast<std::int64_t>(std::trunc(stamp)) : 0; }

// A room property as JSON: numbers, flags and texts as themselves, anything else null.
Json PropertyJson(const net::Room& room, std::string_view key) {
    // A property the room does not have becomes JSON null, the same as one of an unsupported type.
    const net::Value* value = room.CustomProperties.Find(key);
    if (value == nullptr) return nullptr;
    switch (value->Type()) {
        case net::ValueType::Bool: return value->AsBool();
        case net::ValueType::Byte:
        case net::ValueType::Short:
        case net::ValueType::Int: return value->AsInt();
        case net::ValueType::Long: return static_cast<std::int64_t>(value->AsDouble());
        case net::ValueType::Float:
        case net::ValueType::Double: return value->AsDouble();
        case net::ValueType::String: return value->AsString();
        default: return nullptr;
    }
}

// The room in one line for the server's logs: name, state, players and custom properties.
std::string RoomSummary(const net::Room& room) {
    // An open, visible room A with 3 of 10 players and the property mp = 2 reads "Room 'A'
    // open,visible 3/10 props: mp=2".
    std::string text = fmt::format("Room '{0}' {1},{2} {3}/{4} props:", room.Name, room.IsOpen ? "open" : "closed",
                                   room.IsVisible ? "visible" : "hidden", room.PlayerCount(), room.MaxPlayers);
    for (const auto& [key, value] : room.CustomProperties) {
        (void)value;
        // Goes through PropertyJson to share its type rules: texts appear in quotes and
        // unsupported types as null.
        text += fmt::format(" {0}={1}", key, JsonText::Write(PropertyJson(room, key)));
    }
    return text;
}

std::string ParameterText(const VehicleInfo::Parameters& parameters, VehicleInfo::VehicleParameter parameter) {
    const auto found = parameters.find(parameter);
    // A parameter missing from the map is reported as zero, not left out.
    return NumberText::FormatFloat(found == parameters.end() ? 0.0f : found->second);
}

Json GoldPrice(std::int32_t gold) { return ProfileInfo::Price::Gold(gold).ToDictionary(); }

// A queued event's share of a batch's body: "events%5B%5D=", the encoded text and the "&" after it.
std::size_t EventBytes(const std::string& text) { return web::WWWForm::Encode(text).size() + 14; }

bool IsEnd(const std::string& text) {
    // The plain search spares parsing an event that does not contain the path at all. The parse
    // then makes sure that it is the event's own path and not text inside another value.
    if (text.find(BattleServer::kEndPath) == std::string::npos) return false;
    const std::optional<Json> parsed = JsonText::Parse(text);
    return parsed && parsed->is_object() && parsed->value("path", std::string()) == BattleServer::kEndPath;
}

BattleServer* g_battleServer = nullptr;

}  // namespace

BattleServer* BattleServer::Instance() {
    // An inactive game object hides the server from callers, though the pointer stays until
    // OnDestroy.
    return g_battleServer != nullptr && g_battleServer->gameObject()->activeInHierarchy() ? g_battleServer : nullptr;
}

void BattleServer::Awake() {
    // The first component to wake stays published; a later one does not replace it.
    if (g_battleServer == nullptr) g_battleServer = this;
}

void BattleServer::Start() {
    m_isWaitingForBattleEnd = false;
    Dispatcher::Subscribe(EventId::ItemTaken, Dispatcher::EventSubscribeHandler(this, &BattleServer::OnItemTaken),
                          Dispatcher::NORMAL_PRIORITY);
    // First, so the request is counted before any handler credits it.
    Dispatcher::Subscribe(EventId::TryingTakeItem,
                          Dispatcher::EventSubscribeHandler(this, &BattleServer::OnTakeRequested), 0);
}

void BattleServer::OnDestroy() {
    if (g_battleServer == this) g_battleServer = nullptr;
    Dispatcher::Unsubscribe(EventId::ItemTaken, Dispatcher::EventSubscribeHandler(this, &BattleServer::OnItemTaken));
    Dispatcher::Unsubscribe(EventId::TryingTakeItem, Dispatcher::EventSubscribeHandler(this, &BattleServer::OnTakeRequested));
    // The handler is attached only while tracking runs, so a battle that has not ended by now
    // still has it to remove.
    if (m_trackingControllers) {
        if (input::InputManager* inputs = input::InputManager::Instance()) {
            inputs->LastActiveControllerChanged.Remove({this, &BattleServer::OnControllerActivated});
        }
    }
}

void BattleServer::PrepareToBattle() {
    // A negative id keeps Update from sending and makes EndBattle return, until a start answer
    // brings a new one.
    battleId = -1;
    eventsCounter = 0;
    options.reset();
    result = BattleResult();
    m_isBattleEndAnswered = false;
    cbSuccess = nullptr;
    cbFail = nullptr;
    m_events.clear();
    m_eventsSendingCount = 0;
    m_sendEventsRetryCount = sendEventsRetryCount;
    m_ownTakeRequests = 0;
    m_loggedUnaskedTake = false;
    // Outdates the callbacks of requests still under way: they compare the serial they captured
    // with this one.
    ++m_battleSerial;
}

void BattleServer::StartBattle(const net::Room& room, const VehicleUpgrades& upgrades,
                               const VehicleInfo::Parameters& parameters, const Consumables& consumables,
                               bool isCreateRoom, bool battleBegun, Finished resultCallback) {
    using Parameter = VehicleInfo::VehicleParameter;
    // When the battle has already begun, StartTimer will queue no "/battle/begin"; the start
    // request itself then says "timeStarted" 0 instead of -1.
    isBattleBegin = battleBegun;
    const BattleReportServices& flow = Services();
    // Stays null in the request if the room has no such property, while the map's name is then
    // asked for id 0.
    const Json mapId = PropertyJson(room, "mp");
    Json consumablesJson = Json::object();
    // Both ids and counts go as texts: 3 pieces of consumable 7 become "7": "3".
    for (const auto& [id, count] : consumables) consumablesJson[std::to_string(id)] = std::to_string(count);
    const Json json = {
        {"tank", upgrades.ToDictionary()},
        {"room",
         {{"name", room.Name},
          {"maxPlayers", room.MaxPlayers},
          {"isOpen", room.IsOpen},
          {"isVisible", room.IsVisible},
          {"summary", RoomSummary(room)}}},
        {"map", flow.MapName(mapId.is_number_integer() ? mapId.get<std::int32_t>() : 0)},
        {"mapId", mapId},
        {"player",
         {{"teamId", flow.MatchedTeam()},
          {"isVip", ProfileInfo::IsPlayerVIP()},
          {"isNewbie", flow.IsNewbie()},
          {"level", ProfileInfo::Level()},
          {"armor", ParameterText(parameters, Parameter::Armor)},
          {"damage", ParameterText(parameters, Parameter::Damage)},
          {"rocketDamage", ParameterText(parameters, Parameter::RocketDamage)},
          {"rof", ParameterText(parameters, Parameter::RoF)},
          {"ircmRof", ParameterText(parameters, Parameter::IRCMRoF)},
          {"speed", ParameterText(parameters, Parameter::Speed)}}},
        {"level", PropertyJson(room, "lv")},
        {"mode", PropertyJson(room, "gm")},
        {"fuel", ProfileInfo::FuelRequired},
        {"netVersion", kNetVersion},
        {"protocolVersion", flow.NetRoomVersion()},
        {"isCreateRoom", isCreateRoom},
        {"consumablesInBattle", std::move(consumablesJson)},
        {"timeStarted", battleBegun ? 0 : -1},
        {"ping", net::Network::RoundTripTime()},
    };
    Manager* manager = Manager::Instance();
    // The caller learns of the failure before this method returns, and no request is created.
    if (manager == nullptr) {
        engine::Debug::LogError("StartBattle: no HTTP manager to send the battle start");
        if (resultCallback) resultCallback(false);
        return;
    }
    std::shared_ptr<Request> request = manager->CreateRequest("/battle/start");
    request->Form().AddField("timestamp", std::to_string(WholeSeconds(GameData::CurrentTimeStamp())));
    request->Form().AddField("json", JsonText::Write(json));
    // Both lambdas below need the one callback, so they share it instead of each holding a copy.
    auto callback = std::make_shared<Finished>(std::move(resultCallback));
    // Captured by value; PrepareToBattle raises the member, so a late answer no longer matches and
    // leaves the new battle's id and options alone.
    const std::uint32_t serial = m_battleSerial;
    Manager::StartAsyncRequest(
        std::move(request),
        [this, callback, serial](Response& response) {
            if (serial != m_battleSerial) {
                engine::Debug::LogWarning("Battle start answered after the next battle was prepared; ignored");
                return;
            }
            const JsonPrefs& answer = response.Prefs();
            // Without an id in the answer this stays -1, and queued events are not sent.
            battleId = answer.ValueInt("battleId", -1);
            // If the answer has no options, they stay as reset left them, with `loaded` false.
            if (const Json* found = answer.Value("options"); found != nullptr) options.load(*found);
            const Json* bots = answer.Value("bots");
            botNames = bots != nullptr ? *bots : Json();
            StartControllerTracking();
            if (*callback) (*callback)(true);
            // Events queued before this answer are still in m_events, because Update waits for an
            // id of at least 1. Their first batch goes after this delay.
            m_canSendEvents = sendEventsSeconds;
        },
        [this, callback, serial](Response&) {
            if (serial == m_battleSerial && *callback) (*callback)(false);
        });
}

// Takes a snapshot at the moment of the call, so each queued event carries the statistics as they
// stood when it happened.
Json BattleServer::BattleStats() const {
    const BattleReportServices& flow = Services();
    Json stats = Json::object();
    if (const std::optional<float> odometer = flow.MyVehicleOdometer()) {
        stats["odometer"] = NumberText::FloatAsDouble(*odometer);
    } else {
        // Without an own vehicle there is no odometer to read, so the battle's mileage statistic
        // stands in.
        stats["odometer"] = flow.BattleStat("Mileage");
    }
    for (const StatKey& key : kStatKeys) stats[key.json] = flow.BattleStat(key.stat);
    stats["clientArmor "] = NumberText::FloatAsDouble(flow.MyVehicleArmor().value_or(0.0f));
    return stats;
}

// Sends nothing itself: it completes the event with the common fields and appends it to the queue.
// The common fields replace any of the same name in `event`. The callbacks do not belong to the
// single event: OnBatchDone runs them only for the batch that carries the end of the battle.
void BattleServer::DoRequest(std::string_view path, Json event, Request::Callback success, Request::Callback fail) {
    const BattleReportServices& flow = Services();
    if (!event.is_object()) event = Json::object();
    event["stats"] = BattleStats();
    event["ping"] = net::Network::RoundTripTime();
    event["timestamp"] = WholeSeconds(GameData::CurrentTimeStamp());
    event["timeInBattle"] = flow.TimeInBattleEngine();
    event["timeInBattleNet"] = flow.TimeInBattleNet();
    event["path"] = path;
    // Numbers run from 0 in queueing order after PrepareToBattle. Events dropped by TrimForTheEnd
    // leave gaps in what is sent.
    event["eventId"] = eventsCounter++;
    // Written as text now, so a retry sends the same statistics, times and event id as the first
    // attempt.
    m_events.push_back(JsonText::Write(event));
    // Replaced only when given, so an event queued without callbacks after the end event does not
    // erase the end's.
    if (success) cbSuccess = std::move(success);
    if (fail) cbFail = std::move(fail);
}

void BattleServer::StartTimer(std::int32_t secondsFromStart) {
    // Only the first call in a battle queues the event; StartBattle sets the flag anew.
    if (isBattleBegin) return;
    isBattleBegin = true;
    DoRequest("/battle/begin", {{"timeStarted", secondsFromStart}});
}

void BattleServer::Kill(std::int32_t victimId, std::int32_t experience) {
    if (ProfileInfo::IsBattleTutorial()) return;
    DoRequest("/battle/kill", {{"victimId", victimId}, {"experience", experience}});
}

void BattleServer::Death(std::int32_t killerId) { DoRequest("/battle/death", {{"killerId", killerId}}); }

void BattleServer::UseConsumable(std::int32_t consumableId) {
    DoRequest("/battle/useConsumable", {{"consumableId", consumableId}});
}

void BattleServer::BuyRespawnBonus(BonusType type, std::int32_t gold) {
    // The bonus goes by its enumeration name and the price as a price dictionary, not as a bare
    // number.
    DoRequest("/battle/buyBonus", {{"type", EnumNames::Name(type)}, {"price", GoldPrice(gold)}});
}

void BattleServer::BuyGameProlongation(std::int32_t gold) {
    DoRequest("/battle/buyProlongation",
              {{"duration", NumberText::FloatAsDouble(GameSettings::ProlongTimeAddition())}, {"price", GoldPrice(gold)}});
}

void BattleServer::BuyHastenRespawn() { DoRequest("/battle/buyHastenRespawn", Json::object()); }

void BattleServer::OnTakeRequested(EventId, EventInfo* info) {
    const auto* request = dynamic_cast<const EventInfo_II*>(info);
    // Counts only requests raised with sender 0 that name the own player. The cast gives null for
    // a missing payload as well as for one of another type.
    if (request == nullptr || Dispatcher::CurrentSender() != 0 || request->int2 != Services().MyPlayerId()) return;
    ++m_ownTakeRequests;
}

// Reports a bonus credited to the own player. A credit raised by another sender needs an
// outstanding request counted by OnTakeRequested. With one request counted and two credits from
// player 5, the first is reported and brings the count to 0; the second is not reported.
void BattleServer::OnItemTaken(EventId, EventInfo* info) {
    const auto* taken = dynamic_cast<const EventInfo_III*>(info);
    if (taken == nullptr || ProfileInfo::IsBattleTutorial()) return;
    if (taken->int3 != Services().MyPlayerId()) return;
    if (Dispatcher::CurrentSender() != 0 && m_ownTakeRequests == 0) {
        // Logged once a battle; PrepareToBattle clears the flag.
        if (!m_loggedUnaskedTake) {
            engine::Debug::LogWarning(fmt::format(
                "BattleServer: player {0} credited a bonus this client did not ask for; not reported",
                Dispatcher::CurrentSender()));
        }
        m_loggedUnaskedTake = true;
        return;
    }
    // A credit with sender 0 needs no request, but uses one up if any is counted.
    if (m_ownTakeRequests > 0) --m_ownTakeRequests;
    DoRequest("/battle/takeItem",
              {{"item", EnumNames::Name(static_cast<BonusType>(taken->int1))}, {"amount", taken->int2}});
}

void BattleServer::EndBattle(std::string disconnectCause, Finished finished) {
    // No battle was started or its answer has not come; `finished` is not called.
    if (battleId < 0) return;
    if (battleId == 0) {
        // No batch ever goes without an id of at least 1, so an end would be waited for forever.
        engine::Debug::LogWarning("EndBattle: the server gave battle id 0; no end report is sent");
        return;
    }
    // Has to come before the event is built: it fills m_stats, which is copied into
    // "controllerStats" below.
    StopControllerTracking();
    const BattleReportServices& flow = Services();
    Json event = {
        {"place", flow.MyVehicleRank()},
        {"isProperBattleEnd", flow.BattleStat("ProperEndBattle") != 0 ? 1 : 0},
        {"isNetDisconnect", flow.BattleStat("NetDisconnect") != 0 ? 1 : 0},
        {"isEnoughPlayers", flow.IsEnoughPlayers()},
        {"disconnectCause", disconnectCause},
        {"controllerStats", m_stats},
    };
    if (GameSettings::IsTeamMode()) {
        event["myTeamScore"] = flow.FriendTeamScore();
        event["enemyTeamScore"] = flow.EnemyTeamScore();
    }
    // Already below zero, so the next Update sends at once unless a batch is still under way.
    m_canSendEvents = -1.0;
    m_isWaitingForBattleEnd = true;
    // The end gets the full number of retries, whatever was used before.
    m_sendEventsRetryCount = sendEventsRetryCount;
    m_countTryEndBattleRequest = 0;
    // Copied now because the event is moved into DoRequest; the failure callback needs the value
    // much later.
    const Json properEnd = event["isProperBattleEnd"];
    auto done = std::make_shared<Finished>(std::move(finished));
    DoRequest(
        kEndPath, std::move(event),
        [this, done](Response& response) {
            // An answer without data leaves `result` as it was, yet the report still counts as
            // delivered.
            if (const Json* answer = response.Data(); answer != nullptr) result.load(*answer);
            m_isWaitingForBattleEnd = false;
            m_isBattleEndAnswered = true;
            if (*done) (*done)(true);
        },
        [this, done, properEnd, cause = std::move(disconnectCause)](Response&) {
            m_isWaitingForBattleEnd = false;
            engine::Debug::LogError("Battle result load failed!");
            if (*done) (*done)(false);
            OnEndBattleRequestFaild(properEnd, cause);
        });
}

// Starts at most one batch at a time. The countdown keeps falling below zero while the queue is
// empty, so an event queued after a long quiet spell goes with the next Update.
void BattleServer::Update() {
    if (battleId < 1) return;
    // Unscaled time, so a paused or slowed game does not delay the reports.
    m_canSendEvents -= engine::Time::unscaledDeltaTime();
    if (m_canSendEvents >= 0.0 || m_isSendingActive || m_events.empty()) return;
    SendBatch();
}

void BattleServer::SendBatch() {
    Manager* manager = Manager::Instance();
    if (manager == nullptr) {
        engine::Debug::LogError("BattleServer: no HTTP manager to send the battle events");
        // The events stay queued, and this does not use up a retry of the end.
        m_canSendEvents = sendEventsRetrySeconds;
        return;
    }
    std::shared_ptr<Request> request = manager->CreateRequest("/battle/events");
    web::WWWForm& form = request->Form();
    form.AddField("timestamp", std::to_string(WholeSeconds(GameData::CurrentTimeStamp())));
    form.AddField("battleId", std::to_string(battleId));
    // Trimmed before the batch is counted, so that m_eventsSendingCount refers to the queue as it
    // then stands.
    if (m_isWaitingForBattleEnd) TrimForTheEnd();
    bool carriesEnd = false;
    std::size_t bytes = 0;
    m_eventsSendingCount = 0;
    for (const std::string& text : m_events) {
        const std::size_t size = EventBytes(text);
        // With a limit of 100 and events of 60, 30 and 20 bytes, the first two make 90 and go; the
        // third would make 110 and waits. The first event goes whatever its size, or it would
        // block the queue for good.
        if (m_eventsSendingCount > 0 && bytes + size > maxBatchEventBytes) break;
        bytes += size;
        ++m_eventsSendingCount;
        form.AddField("events[]", text);
        if (IsEnd(text)) {
            // Counts attempts, not events: a retried end is counted again, and the total goes into
            // the error report.
            ++m_countTryEndBattleRequest;
            carriesEnd = true;
        }
    }
    if (m_eventsSendingCount < m_events.size()) {
        engine::Debug::LogWarning(fmt::format("BattleServer: {0} of {1} queued events go in this batch, the rest in the "
                                              "next (at most {2} bytes a batch)",
                                              m_eventsSendingCount, m_events.size(), maxBatchEventBytes));
    }
    // Set before the request starts, so that whenever the callback runs, it is the one to clear
    // the flag.
    m_isSendingActive = true;
    const std::uint32_t serial = m_battleSerial;
    Manager::StartAsyncRequest(
        std::move(request),
        [this, serial, carriesEnd](Response& response) { OnBatchDone(serial, carriesEnd, &response, true); },
        [this, serial, carriesEnd](Response& response) { OnBatchDone(serial, carriesEnd, &response, false); });
}

// Shortens the queue so that the end event fits into the next batch. The end's bytes are reserved
// first, then the others are kept from newest to oldest while they fit. With a limit of 100, an
// end of 40 and events of 30, 50 and 20 from old to new, 20 makes 60, 50 would make 110 and is
// dropped, and 30 makes 90 and stays. If the end alone passes the limit, the others are all
// dropped.
void BattleServer::TrimForTheEnd() {
    std::size_t bytes = 0;
    for (const std::string& text : m_events)
        if (IsEnd(text)) bytes += EventBytes(text);
    std::size_t dropped = 0;
    for (auto it = m_events.rbegin(); it != m_events.rend(); ++it) {
        if (IsEnd(*it)) continue;
        const std::size_t size = EventBytes(*it);
        if (bytes + size <= maxBatchEventBytes) {
            bytes += size;
        } else {
            // An empty text only marks the event for removal below; a queued event is a JSON
            // object and so never empty. Removing them afterwards keeps the order of the rest.
            it->clear();
            ++dropped;
        }
    }
    if (dropped == 0) return;
    std::erase_if(m_events, [](const std::string& text) { return text.empty(); });
    engine::Debug::LogWarning(fmt::format("BattleServer: the end batch would pass {0} bytes; {1} older events dropped",
                                          maxBatchEventBytes, dropped));
}

void BattleServer::OnBatchDone(std::uint32_t serial, bool carriesEnd, Response* response, bool succeeded) {
    // Cleared before the serial is compared: PrepareToBattle does not touch the flag, so returning
    // first would stop the next battle from sending.
    m_isSendingActive = false;
    // A batch of a battle before the one prepared since: its events are already gone.
    if (serial != m_battleSerial) return;
    if (succeeded) {
        const std::size_t sent = std::min(m_eventsSendingCount, m_events.size());
        // Events queued during the request were appended behind the batch, so the first `sent`
        // entries are exactly those delivered.
        m_events.erase(m_events.begin(), m_events.begin() + static_cast<std::ptrdiff_t>(sent));
        m_eventsSendingCount = 0;
        // While the end is awaited, what remains goes with the next Update instead of after the
        // usual pause.
        m_canSendEvents = m_isWaitingForBattleEnd && !m_events.empty() ? 0.0 : sendEventsSeconds;
        if (carriesEnd && cbSuccess) {
            // Moved out and both slots emptied before the call, so the callback may queue a new
            // request with callbacks of its own without their being erased afterwards.
            const Request::Callback callback = std::move(cbSuccess);
            cbSuccess = nullptr;
            cbFail = nullptr;
            callback(*response);
        }
        return;
    }
    // The events stay at the front of the queue and go again after the retry delay.
    m_canSendEvents = sendEventsRetrySeconds;
    m_eventsSendingCount = 0;
    // Other batches are retried without a limit; only those carrying the awaited end use up
    // retries.
    if (!carriesEnd || !m_isWaitingForBattleEnd) return;
    --m_sendEventsRetryCount;
    // With 3 retries, the first three failures leave 2, 1 and 0 and the fourth gives up, so the
    // end is tried four times in all.
    if (m_sendEventsRetryCount >= 0) return;
    // Giving up on the end discards the whole queue, including events added since the batch was
    // sent.
    m_events.clear();
    if (cbFail) {
        const Request::Callback callback = std::move(cbFail);
        cbSuccess = nullptr;
        cbFail = nullptr;
        callback(*response);
    }
}

void BattleServer::OnEndBattleRequestFaild(const Json& properEnd, const std::string& disconnectCause) {
    // EndBattle passes 1 or 0 as a number; a value that is neither an integer nor readable as one
    // ends the call without a report.
    std::int32_t proper = 0;
    if (properEnd.is_number_integer()) {
        proper = properEnd.get<std::int32_t>();
    } else if (const auto parsed = NumberText::ParseInteger<std::int32_t>(JsonText::Write(properEnd))) {
        proper = *parsed;
    } else {
        return;
    }
    BattleReportServices& services = Services();
    services.LogRequestError(
        "BattleServer", "OnEndBattleRequestFaild", name(),
        fmt::format("Error to send battle statistic after end battle; Count try end battle request = {0};",
                    m_countTryEndBattleRequest));
    // The error report above is made either way; the player sees a message only after a proper end
    // or a disconnect with this cause.
    if (proper == 1 || disconnectCause == "NormalDisconnectForUserRequest") {
        services.ShowInfoMessage(TextLookup::GetText("NetDisconnect"));
    }
}

void BattleServer::StartControllerTracking() {
    m_trackingStartTime = engine::Time::realtimeSinceStartup();
    m_controllers.clear();
    // Every type gets an entry with fresh times, so nothing carries over from the battle before.
    for (ControllerType type : kControllerTypes) m_controllers[type] = ControllerTime();
    m_isMouseActive = false;
    m_stats = Json::object();
    input::InputManager* inputs = input::InputManager::Instance();
    if (inputs == nullptr) return;
    // Attached once even if tracking is started again without a stop; a second handler would
    // outlive the single removal.
    if (!m_trackingControllers) inputs->LastActiveControllerChanged.Add({this, &BattleServer::OnControllerActivated});
    m_trackingControllers = true;
    // The controller already in use raises no change event, so its time is started by hand.
    ActivateController(inputs->GetLastActiveControllerType());
}

void BattleServer::OnControllerActivated(input::Controller* controller) {
    if (controller != nullptr) ActivateController(controller->type());
}

// Closes the running stretch and opens one for `type`. If the keyboard is active from second 10
// and the mouse takes over at 25, the keyboard gains 15 seconds. Activating the running type again
// books its time so far and goes on from now.
void BattleServer::ActivateController(ControllerType type) {
    // While the mouse is active, a switch to Custom is ignored and the mouse's time runs on.
    if (m_isMouseActive && type == ControllerType::Custom) return;
    const float now = engine::Time::realtimeSinceStartup();
    for (auto& [kind, time] : m_controllers) {
        if (!time.isActive) continue;
        time.activeTime += now - time.lastActivationTime;
        time.isActive = false;
    }
    ControllerTime& chosen = m_controllers[type];
    chosen.isActive = true;
    chosen.lastActivationTime = now;
    m_isMouseActive = type == ControllerType::Mouse;
}

void BattleServer::StopControllerTracking() {
    // Emptied first, so when tracking never ran, the end event carries an empty object and not old
    // shares.
    m_stats = Json::object();
    input::InputManager* inputs = input::InputManager::Instance();
    if (!m_trackingControllers || inputs == nullptr) return;
    inputs->LastActiveControllerChanged.Remove({this, &BattleServer::OnControllerActivated});
    m_trackingControllers = false;
    // activeTime grows only when ActivateController closes a stretch, so this call comes before
    // the shares are worked out.
    ActivateController(inputs->GetLastActiveControllerType());
    const float elapsed = engine::Time::realtimeSinceStartup() - m_trackingStartTime;
    // Keeps the division below from a zero time span.
    if (elapsed <= 0.0f) return;
    for (const auto& [kind, time] : m_controllers) {
        if (std::fabs(time.activeTime) < 1e-5f) continue;
        // A share of the tracked time, not seconds: 30 of 120 seconds give 0.25. Types with
        // practically no time are left out by the check above.
        m_stats[std::string(EnumNames::Name(kind))] = NumberText::FloatAsDouble(time.activeTime / elapsed);
    }
}

}  // namespace Http
