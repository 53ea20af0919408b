// A client process that speaks out of turn: it enters the first room the relay lists (the players'
// battle room) without a vehicle and, once two players and a bot are there, raises in one go the
// bus events that never travel, each travelling one from a sender it is not and with a payload of
// another class, mastery and money by word, a bot spawn of its own in the room's global cache,
// the removal of the others' cached events, bot rows in the room's properties and the room's
// closing. It reports on standard output "joined <room> actor <n>", then "rogue <n> events", then
// "done". It ends at the end of its input or after a minute.
//   rogue_peer <port> <user> <timeout ms>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/event_options.h"
#include "platform/net/net_callbacks.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "platform/net/relay_backend.h"
#include "platform/net/room.h"
#include "platform/net/room_messages.h"
#include "src/battle/game_manager.h"
#include "src/bots/bot_spawn_announcement.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/net_event_adapter.h"
#include "src/core/travelling_events.h"
#include "src/data/game.h"
#include "tests/net/support/command_input.h"

namespace {

constexpr auto kLifetime = std::chrono::seconds(60);
// The test's servers offer Europe first, whose room version ends so.
constexpr const char* kEuropePostfix = "e";
// A bot nobody spawned: its view id and its player id.
constexpr std::int32_t kForgedBotView = 99;
constexpr std::int32_t kForgedBot = 999;
constexpr std::int32_t kMoney = 100000;

// Hears the room's bots from the cache and live.
class Listener : public net::NetCallbacks {
public:
    void OnRoomListReceived(const std::vector<net::RoomInfo>& rooms) override {
        if (!rooms.empty() && !net::Network::InRoom() && !net::Network::IsJoining()) net::Network::JoinRoom(rooms.front().Name);
    }
    void OnJoinedRoom() override {
        std::printf("joined %s actor %d\n", net::Network::CurrentRoom()->Name.c_str(), net::Network::LocalPlayer().ActorNumber);
        std::fflush(stdout);
    }
    void OnEvent(std::uint8_t code, const net::Value& content, net::ActorNumber /*sender*/) override {
        if (code == BotSpawnAnnouncement::kCode && !botSpawn && content.Get<net::Hashtable>() != nullptr) botSpawn = content;
    }
    void OnCachedEvent(std::uint8_t code, const net::Value& content, net::ActorNumber sender, bool /*wasMaster*/) override {
        OnEvent(code, content, sender);
    }

    std::optional<net::Value> botSpawn;
};

std::vector<std::int32_t> OtherPlayers() {
    std::vector<std::int32_t> others;
    if (const net::Room* room = net::Network::CurrentRoom()) {
        for (const net::Player* player : room->Players())
            if (player->ActorNumber != net::Network::LocalPlayer().ActorNumber) others.push_back(player->ActorNumber);
    }
    return others;
}

class Rogue {
public:
    explicit Rogue(net::Backend& backend) : m_backend(backend) {}

    // Event 1 to all the others with the body `id` and then `payload` as they are.
    void Raw(std::int32_t id, const net::ByteArray& payload = {}) {
        net::Writer body;
        body.WriteI32(id, net::ByteOrder::Little);
        body.WriteBytes(payload);
        net::CustomValue custom;
        custom.code = Dispatcher::NetEventAdapter::TYPE_CODE;
        custom.bytes = body.Take();
        Send(Dispatcher::DISPATCHER_EVENT_CODE, net::Value(std::move(custom)), net::EventCaching::DoNotCache);
        ++events;
    }
    void Raw(EventId id, const EventInfo& payload) { Raw(static_cast<std::int32_t>(id), payload.Serialize()); }

    void Send(std::uint8_t code, net::Value content, net::EventCaching caching) {
        net::RaiseEventOptions options;
        options.Receivers = net::ReceiverGroup::Others;
        options.CachingOption = caching;
        m_backend.Send(net::RaiseEventRequest{code, std::move(content), std::move(options), true});
    }
    void Request(net::Request request) { m_backend.Send(std::move(request)); }

    int events = 0;

private:
    net::Backend& m_backend;
};

// Everything at once: `victim` is a player, `bot` a bot of the master's.
void Speak(Rogue& rogue, std::int32_t victim, std::int32_t bot, const std::optional<net::Value>& botSpawn) {
    // Bus events that stay on their client: simple ones, then those with a player or a bot in them.
    for (const EventId id : {EventId::TroubleDisconnect, EventId::PlayerFled, EventId::NetRoomListReceived,
                             EventId::NetJoinedRoom, EventId::BeforeReconnecting, EventId::SwitchMasterFromMe,
                             EventId::MainTankAppeared}) {
        rogue.Raw(static_cast<std::int32_t>(id));
    }
    for (const std::int32_t named : {victim, bot}) {
        for (const EventId id : {EventId::TankJoinedBattle, EventId::TankLeftTheGame, EventId::CachedBattleConsumableDestroyed,
                                 EventId::VoiceRequired, EventId::BattleEnd}) {
            rogue.Raw(id, EventInfo_I(named));
        }
        rogue.Raw(EventId::GoldAcquired, EventInfo_I(kMoney));
        rogue.Raw(EventId::SilverAcquired, EventInfo_I(kMoney));
        rogue.Raw(EventId::NewLayerInTeamMask, EventInfo_II(named, 1));
        rogue.Raw(EventId::OffLayerInTeamMask, EventInfo_II(named, 1));
        rogue.Raw(EventId::TankHealthChanged, EventInfo_II(named, 1));
        rogue.Raw(EventId::TargetLockChanged, EventInfo_IB(named, true));
    }
    for (int twice = 0; twice < 2; ++twice) rogue.Raw(EventId::NowImMaster, EventInfo_B(false));
    rogue.Raw(EventId::HighPingAlarm, EventInfo_B(true));

    // Each travelling event for another's vehicle (or the master's word), then with another class.
    const engine::Vector3 point(0.0f, 0.0f, 0.0f);
    for (const TravellingEvents::Entry& entry : TravellingEvents::All()) {
        const auto id = static_cast<std::int32_t>(entry.id);
        switch (entry.payload) {
            case TravellingEvents::Payload::SimpleEvent: rogue.Raw(id, EventInfo_I(victim).Serialize()); continue;
            case TravellingEvents::Payload::I: rogue.Raw(entry.id, EventInfo_I(victim)); break;
            case TravellingEvents::Payload::II: rogue.Raw(entry.id, EventInfo_II(victim, victim)); break;
            case TravellingEvents::Payload::III: rogue.Raw(entry.id, EventInfo_III(victim, victim, victim)); break;
            case TravellingEvents::Payload::IIV: rogue.Raw(entry.id, EventInfo_IIV(victim, victim, point)); break;
            case TravellingEvents::Payload::IIIV: rogue.Raw(entry.id, EventInfo_IIIV(victim, victim, victim, point)); break;
            case TravellingEvents::Payload::U:
                rogue.Raw(entry.id, EventInfo_U(net::ObjectArray{victim, 500, bot, 0, 1, point}));
                break;
            case TravellingEvents::Payload::B:
            case TravellingEvents::Payload::IE: break;
        }
        rogue.Raw(id, EventInfo_IIIIV(victim, victim, victim, victim, point).Serialize());
    }

    // The room: the others' announcements out of the cache, a bot of its own for everyone who
    // comes, bot rows, the bot count and the last master in the properties, and the room closed.
    for (const std::uint8_t code : {BotSpawnAnnouncement::kCode, std::uint8_t{3}, std::uint8_t{4}, net::kRpcEventCode,
                                    net::kInstantiateEventCode}) {
        rogue.Send(code, net::Value(), net::EventCaching::RemoveFromRoomCache);
    }
    if (botSpawn) {
        net::Hashtable forged = *botSpawn->Get<net::Hashtable>();
        forged.Set("botNetId", kForgedBotView);
        rogue.Send(BotSpawnAnnouncement::kCode, net::Value(std::move(forged)), net::EventCaching::AddToRoomCacheGlobal);
    }
    const std::string bot999 = std::to_string(kForgedBot);
    rogue.Request(net::SetRoomPropertiesRequest{
        {{"btkl" + bot999, 99}, {"btsc" + bot999, 9999}, {"bcn", 9}, {"lm", net::Network::LocalPlayer().ActorNumber}}});
    rogue.Request(net::SetRoomStateRequest{false, false});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: rogue_peer <port> <user> <timeout ms>\n", stderr);
        return 2;
    }
    net::RelayBackend::Settings settings;
    settings.Port = static_cast<uint16_t>(std::stoi(argv[1]));
    settings.TimeoutMs = static_cast<uint32_t>(std::stoi(argv[3]));
    net::RelayBackend backend(settings);
    net::Network::SetBackend(&backend);
    net::Network::SetAppId(GameManager::netAppIds[static_cast<std::size_t>(Interface::Ugrastan)]);
    net::Network::SetAuthUserId(argv[2]);
    net::Network::SetNickName(argv[2]);
    Listener listener;
    net::Network::AddCallbackTarget(&listener);
    net::Network::Connect(std::string(GameManager::ROOM_VERSION) + kEuropePostfix);

    const auto end = std::chrono::steady_clock::now() + kLifetime;
    bool spoken = false;
    Rogue rogue(backend);
    kr_test::CommandInput input;
    while (input.Open() && std::chrono::steady_clock::now() < end) {
        input.Take(5);
        net::Network::Service();
        const std::vector<std::int32_t> players = OtherPlayers();
        if (spoken || players.size() < 2 || !listener.botSpawn) continue;
        // The bot's player id is its view id above the first bot id.
        const net::Value* view = listener.botSpawn->Get<net::Hashtable>()->Find("botNetId");
        const std::int32_t* botView = view != nullptr ? view->Get<std::int32_t>() : nullptr;
        Speak(rogue, players.front(), botView != nullptr ? *botView + 900 : 900, listener.botSpawn);
        spoken = true;
        std::printf("rogue %d events\ndone\n", rogue.events);
        std::fflush(stdout);
    }
    net::Network::RemoveCallbackTarget(&listener);
    net::Network::Reset();
    return 0;
}
