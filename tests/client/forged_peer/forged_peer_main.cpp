// A client process that plays false: it enters the first room the relay lists (the players' battle
// room) without a vehicle and, once two others are there, raises damage and kill events that name
// their vehicles and the bots as its own, in rounds a second apart. It reports on standard output:
// "joined <room> actor <n>", then "forged <events> events" after each round, then "done". It ends at
// the end of its input or after a minute.
//   forged_peer <port> <user> <timeout ms>
#include <chrono>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/vector3.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "src/battle_state/shell_type.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "tests/client/support/room_peer.h"

namespace {

constexpr auto kLifetime = std::chrono::seconds(60);
constexpr int kRounds = 3;
constexpr auto kRoundInterval = std::chrono::seconds(1);
constexpr std::int32_t kFirstBot = 902;
constexpr std::int32_t kDamage = 500;

// Speaks for vehicles that are not its own: hits on each player by another player and by a bot,
// their damage as applied, and kills of each player and of a bot.
int ForgeRound(const std::vector<std::int32_t>& players) {
    const std::int32_t me = net::Network::LocalPlayer().ActorNumber;
    const auto usual = static_cast<std::int32_t>(ShellType::Usual);
    int events = 0;
    const auto send = [&events](EventId id, EventInfo& info) {
        Dispatcher::Send(id, &info, Dispatcher::EventTargetType::ToAll);
        ++events;
    };
    for (const std::int32_t victim : players) {
        const std::int32_t otherPlayer = victim == players.front() ? players.back() : players.front();
        for (const std::int32_t attacker : {otherPlayer, kFirstBot}) {
            EventInfo_U hit(net::ObjectArray{victim, kDamage, attacker, usual, 1, engine::Vector3(0.0f, 0.0f, 0.0f)});
            send(EventId::TankTakesDamage, hit);
        }
        EventInfo_U applied(net::ObjectArray{victim, kDamage, kFirstBot, usual, engine::Vector3(0.0f, 0.0f, 0.0f)});
        send(EventId::TankDamageApplied, applied);
        EventInfo_III killed(victim, me, usual);
        send(EventId::TankKilled, killed);
    }
    EventInfo_III botKilled(kFirstBot, me, usual);
    send(EventId::TankKilled, botKilled);
    return events;
}

class Forger : public kr_test::RoomPeer {
protected:
    void Step() override {
        const std::vector<std::int32_t> players = OtherPlayers();
        if (m_rounds == kRounds || players.size() < 2 || std::chrono::steady_clock::now() < m_nextRound) return;
        Say(fmt::format("forged {0} events", ForgeRound(players)));
        if (++m_rounds == kRounds) Say("done");
        m_nextRound = std::chrono::steady_clock::now() + kRoundInterval;
    }

private:
    int m_rounds = 0;
    std::chrono::steady_clock::time_point m_nextRound;
};

}  // namespace

int main(int argc, char** argv) {
    Forger forger;
    return forger.Run(argc, argv, kLifetime);
}
