// A client process that speaks out of turn: it enters the first room the relay lists (the players'
// battle room) without a vehicle and, once two players and a bot are there, raises in one go the
// bus events that never travel, each travelling one from a sender it is not and with a payload of
// another class, mastery and money by word, a bot spawn of its own in the room's global cache,
// the removal of the others' cached events, bot rows in the room's properties and the room's
// closing. On the command "write <key>" it writes that room property. It reports on standard
// output "joined <room> actor <n>", then "rogue <n> events", then "done", and each refusal of the
// room service as "room refused: <why>". It ends at the end of its input or after a minute.
//   rogue_peer <port> <user> <timeout ms>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/net/backend.h"
#include "platform/net/event_options.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "platform/net/room_messages.h"
#include "src/bots/bot_spawn_announcement.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/net_event_adapter.h"
#include "src/core/travelling_events.h"
#include "tests/client/support/room_peer.h"

namespace {

constexpr auto kLifetime = std::chrono::seconds(60);
constexpr std::string_view kWriteCommand = "write ";
constexpr int kWrittenValue = 7;
// A bot nobody spawned: its view id and its player id.
constexpr std::int32_t kForgedBotView = 99;
constexpr std::int32_t kForgedBot = 999;
constexpr std::int32_t kMoney = 100000;

class Speaker {
public:
    explicit Speaker(net::Backend& backend) : m_backend(backend) {}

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
void Speak(Speaker& rogue, std::int32_t victim, std::int32_t bot, const std::optional<net::Value>& botSpawn) {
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

// Hears the room's bots from the cache and live, speaks once they are there, and passes on the
// room service's refusals.
class Rogue : public kr_test::RoomPeer, public engine::LogSink {
public:
    void OnEvent(std::uint8_t code, const net::Value& content, net::ActorNumber /*sender*/) override {
        if (code == BotSpawnAnnouncement::kCode && !m_botSpawn && content.Get<net::Hashtable>() != nullptr) m_botSpawn = content;
    }
    void OnCachedEvent(std::uint8_t code, const net::Value& content, net::ActorNumber sender, bool /*wasMaster*/) override {
        OnEvent(code, content, sender);
    }
    void Write(engine::LogLevel level, std::string_view text) override {
        constexpr std::string_view refused = "the room service refused: ";
        if (const std::size_t at = text.find(refused); at != std::string_view::npos) {
            Say(fmt::format("room refused: {0}", text.substr(at + refused.size())));
        }
        fmt::print(stderr, "[{0}] {1}\n", engine::LogLevelName(level), text);
    }

protected:
    void Command(std::string_view line) override {
        if (!line.starts_with(kWriteCommand) || !m_speaker) return;
        m_speaker->Request(net::SetRoomPropertiesRequest{{{std::string(line.substr(kWriteCommand.size())), kWrittenValue}}});
    }
    void Step() override {
        if (m_speaker || OtherPlayers().size() < 2 || !m_botSpawn) return;
        m_speaker.emplace(Relay());
        // The bot's player id is its view id above the first bot id.
        const net::Value* view = m_botSpawn->Get<net::Hashtable>()->Find("botNetId");
        const std::int32_t* botView = view != nullptr ? view->Get<std::int32_t>() : nullptr;
        Speak(*m_speaker, OtherPlayers().front(), botView != nullptr ? *botView + 900 : 900, m_botSpawn);
        Say(fmt::format("rogue {0} events", m_speaker->events));
        Say("done");
    }

private:
    std::optional<net::Value> m_botSpawn;
    std::optional<Speaker> m_speaker;
};

}  // namespace

int main(int argc, char** argv) {
    Rogue rogue;
    engine::Debug::SetSink(&rogue);
    const int code = rogue.Run(argc, argv, kLifetime);
    engine::Debug::SetSink(nullptr);
    return code;
}
