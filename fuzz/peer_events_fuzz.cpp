// The dispatcher's events as another client of the room sends them, through the network path that
// judges each by the travelling-event table: the first byte picks the sender (actor 1 is the
// master, 1 to 4 are in the battle, 5 is not), the rest is network event 1's body. Whatever reaches
// a handler must be an event the table lets that sender raise, with the table's payload class.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "fuzz/fuzz_support.h"
#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"
#include "src/core/dispatcher.h"
#include "src/core/net_event_adapter.h"
#include "src/core/travelling_event_senders.h"
#include "src/core/travelling_events.h"
#include "src/core/upward_link.h"

namespace {

constexpr std::int32_t kMaster = 1;
constexpr std::int32_t kPlayers = 4;
// Player ids 1 to 4 are the players' own, 900 and up the master's bots.
constexpr std::int32_t kFirstBot = 900;

class Senders final : public TravellingEventSenders {
public:
    bool InBattle(std::int32_t sender) const override { return sender >= 1 && sender <= kPlayers; }
    bool IsMaster(std::int32_t sender) const override { return sender == kMaster; }
    bool MaySpeakFor(std::int32_t sender, std::int32_t playerId) const override {
        if (!IsPlayerId(playerId)) return false;
        return sender == kMaster || sender == playerId;
    }
    bool IsPlayerId(std::int32_t playerId) const override {
        return (playerId >= 1 && playerId <= kPlayers) || (playerId >= kFirstBot && playerId < kFirstBot + 10);
    }
};

class Handler {
public:
    void OnEvent(EventId id, EventInfo* info) {
        kr_fuzz::Check(!TravellingEvents::ArrivalRefusal(id, info, Dispatcher::CurrentSender()).has_value());
    }
};

Senders g_senders;
Handler g_handler;

void SetUp() {
    kr_fuzz::QuietLog();
    static engine::Runtime runtime;
    engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
    UpwardLink<TravellingEventSenders>::Install(&g_senders);
    for (const TravellingEvents::Entry& entry : TravellingEvents::All())
        Dispatcher::Subscribe(entry.id, {&g_handler, &Handler::OnEvent}, Dispatcher::NORMAL_PRIORITY);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool ready = (SetUp(), true);
    if (size == 0) return 0;
    const std::int32_t sender = data[0] % (kPlayers + 2);
    net::CustomValue body;
    body.code = Dispatcher::NetEventAdapter::TYPE_CODE;
    body.bytes.assign(data + 1, data + size);
    Dispatcher::OnNetEvent(Dispatcher::DISPATCHER_EVENT_CODE, net::Value(std::move(body)), sender);
    return 0;
}
