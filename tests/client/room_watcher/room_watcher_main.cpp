// A client process that only listens: it enters the first room the relay lists (the players' battle
// room) without a vehicle and reports on standard output, each line after the seconds since it
// started, what the room's members say for the bots, straight from the wire (before the package
// drops what a sender does not control):
//   "<t> joined <room> actor <n>", "<t> master <n>"  (at the join and at each switch)
//   "<t> bot <player id>"                            (a bot announced)
//   "<t> <sender> stream <bot> <x> <y> <z>"          (its state, at most once a second per sender and bot)
//   "<t> <sender> call <bot> <method>"               (a remote call on its view)
//   "<t> <sender> shot <bot>"                        (a shot announced for it)
//   "<t> Dispatcher: <event> from player <n> refused: <why>"  (the battle's check of who speaks for whom)
// It ends at the end of its input or after two minutes.
//   room_watcher <port> <user> <timeout ms>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/net/backend.h"
#include "platform/net/event_options.h"
#include "platform/net/internal_events.h"
#include "platform/net/network.h"
#include "platform/net/room_messages.h"
#include "src/battle/battle_event_guard.h"
#include "src/battle/spawn_messages.h"
#include "src/bots/bot_spawn_announcement.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/net_event_adapter.h"
#include "src/core/upward_link.h"
#include "tests/client/support/room_peer.h"

namespace {

constexpr auto kLifetime = std::chrono::minutes(2);
constexpr double kStreamReportInterval = 1.0;

const auto g_started = std::chrono::steady_clock::now();

double Seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_started).count(); }

void Report(std::string_view line) {
    fmt::print("{0:.1f} {1}\n", Seconds(), line);
    std::fflush(stdout);
}

// Reads every delivery on its way to the package, in order.
class Tap : public net::Backend {
public:
    explicit Tap(net::Backend& inner) : m_inner(inner) {}

    void Send(net::Request request) override { m_inner.Send(std::move(request)); }
    double ServiceTime() const override { return m_inner.ServiceTime(); }
    int RoundTripTime() const override { return m_inner.RoundTripTime(); }
    void Receive(std::vector<net::Delivery>& out) override {
        const std::size_t from = out.size();
        m_inner.Receive(out);
        for (std::size_t i = from; i < out.size(); ++i) Read(out[i]);
    }

private:
    void Read(const net::Delivery& delivery) {
        if (const auto* joined = std::get_if<net::JoinedRoomMessage>(&delivery)) {
            Report(fmt::format("master {0}", joined->MasterClient));
        } else if (const auto* switched = std::get_if<net::MasterClientChangedMessage>(&delivery)) {
            Report(fmt::format("master {0}", switched->Actor));
        } else if (const auto* event = std::get_if<net::EventMessage>(&delivery)) {
            ReadEvent(*event);
        }
    }

    void ReadEvent(const net::EventMessage& event) {
        switch (event.Code) {
            case BotSpawnAnnouncement::kCode: return ReadBotSpawn(event.Content);
            case net::kObservedStreamEventCode: return ReadStream(event);
            case net::kRpcEventCode:
                if (const auto call = net::ReadRpcContent(event.Content); call && m_bots.contains(call->ViewId)) {
                    Report(fmt::format("{0} call {1} {2}", event.Sender, BotId(call->ViewId), call->Method));
                }
                return;
            case Dispatcher::DISPATCHER_EVENT_CODE: return ReadShot(event);
            default: return;
        }
    }

    // A spawn carries the bot's data; its withdrawal only the view id.
    void ReadBotSpawn(const net::Value& content) {
        const net::Hashtable* table = content.Get<net::Hashtable>();
        const net::Value* id = table != nullptr ? table->Find("botNetId") : nullptr;
        const std::int32_t* viewId = id != nullptr ? id->Get<std::int32_t>() : nullptr;
        if (viewId == nullptr || table->Find("data") == nullptr || !m_bots.insert(*viewId).second) return;
        Report(fmt::format("bot {0}", BotId(*viewId)));
    }

    void ReadStream(const net::EventMessage& event) {
        const auto state = net::ReadStreamContent(event.Content);
        if (!state || !m_bots.contains(state->ViewId)) return;
        double& next = m_nextStreamReport[{event.Sender, state->ViewId}];
        if (Seconds() < next) return;
        next = Seconds() + kStreamReportInterval;
        for (const net::Value& item : state->Items) {
            if (const engine::Vector3* position = item.Get<engine::Vector3>()) {
                Report(fmt::format("{0} stream {1} {2:.2f} {3:.2f} {4:.2f}", event.Sender, BotId(state->ViewId),
                                   position->x, position->y, position->z));
                return;
            }
        }
        Report(fmt::format("{0} stream {1}", event.Sender, BotId(state->ViewId)));
    }

    void ReadShot(const net::EventMessage& event) {
        const net::CustomValue* body = event.Content.Get<net::CustomValue>();
        if (body == nullptr || body->code != Dispatcher::NetEventAdapter::TYPE_CODE) return;
        const auto adapter = Dispatcher::NetEventAdapter::DeserializeAdapter(body->bytes);
        if (!adapter || adapter->eventId != static_cast<std::int32_t>(EventId::StartBurstFire)) return;
        const auto* shot = dynamic_cast<const EventInfo_II*>(adapter->eventInfo.get());
        if (shot != nullptr && shot->int1 >= SpawnMessages::kBotIdOffset) {
            Report(fmt::format("{0} shot {1}", event.Sender, shot->int1));
        }
    }

    static std::int32_t BotId(std::int32_t viewId) { return viewId + SpawnMessages::kBotIdOffset; }

    net::Backend& m_inner;
    std::set<std::int32_t> m_bots;  // their view ids
    std::map<std::pair<net::ActorNumber, std::int32_t>, double> m_nextStreamReport;
};

// Hears the room through the tap; the room's game events go through the battle's check, as every
// client's do.
class Watcher : public kr_test::RoomPeer {
public:
    void OnEvent(uint8_t code, const net::Value& content, net::ActorNumber sender) override {
        Dispatcher::OnNetEvent(code, content, sender);
    }

protected:
    net::Backend& Through(net::Backend& relay) override { return m_tap.emplace(relay); }
    void Say(std::string_view line) override { Report(line); }

private:
    std::optional<Tap> m_tap;
};

// Passes on the check's refusals. The rest of the log is dropped: holding no objects, the watcher
// hears calls for views it lacks, which the package notes.
class Refusals : public engine::LogSink {
public:
    void Write(engine::LogLevel /*level*/, std::string_view text) override {
        if (text.find(" refused: ") != std::string_view::npos) Report(text);
    }
};

}  // namespace

int main(int argc, char** argv) {
    Refusals refusals;
    engine::Debug::SetSink(&refusals);
    BattleEventGuard guard;
    UpwardLink<TravellingEventSenders>::Install(&guard);
    Watcher watcher;
    const int code = watcher.Run(argc, argv, kLifetime);
    UpwardLink<TravellingEventSenders>::Install(nullptr);
    engine::Debug::SetSink(nullptr);
    return code;
}
