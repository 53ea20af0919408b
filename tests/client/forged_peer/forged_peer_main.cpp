// A client process that plays false: it enters the first room the relay lists (the players' battle
// room) without a vehicle and, once two others are there, raises damage and kill events that name
// their vehicles and the bots as its own, in rounds a second apart. It reports on standard output:
// "joined <room> actor <n>", then "forged <events> events" after each round, then "done". It ends at
// the end of its input or after a minute.
//   forged_peer <port> <user> <timeout ms>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/vector3.h"
#include "platform/net/net_callbacks.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "platform/net/relay_backend.h"
#include "platform/net/room.h"
#include "src/battle/base/shell_type.h"
#include "src/battle/game_manager.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game.h"
#include "tests/net/support/command_input.h"

namespace {

constexpr auto kLifetime = std::chrono::seconds(60);
constexpr int kRounds = 3;
constexpr auto kRoundInterval = std::chrono::seconds(1);
// The test's servers offer Europe first, whose room version ends so.
constexpr const char* kEuropePostfix = "e";
constexpr std::int32_t kFirstBot = 902;
constexpr std::int32_t kDamage = 500;

class Joiner : public net::NetCallbacks {
public:
    void OnRoomListReceived(const std::vector<net::RoomInfo>& rooms) override {
        if (!rooms.empty() && !net::Network::InRoom() && !net::Network::IsJoining()) net::Network::JoinRoom(rooms.front().Name);
    }
    void OnJoinedRoom() override {
        std::printf("joined %s actor %d\n", net::Network::CurrentRoom()->Name.c_str(), net::Network::LocalPlayer().ActorNumber);
        std::fflush(stdout);
    }
};

std::vector<std::int32_t> OtherPlayers() {
    std::vector<std::int32_t> others;
    const net::Room* room = net::Network::CurrentRoom();
    if (room == nullptr) return others;
    for (const net::Player* player : room->Players())
        if (player->ActorNumber != net::Network::LocalPlayer().ActorNumber) others.push_back(player->ActorNumber);
    return others;
}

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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: forged_peer <port> <user> <timeout ms>\n", stderr);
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
    Joiner joiner;
    net::Network::AddCallbackTarget(&joiner);
    net::Network::Connect(std::string(GameManager::ROOM_VERSION) + kEuropePostfix);

    const auto end = std::chrono::steady_clock::now() + kLifetime;
    auto nextRound = std::chrono::steady_clock::now();
    int rounds = 0;
    kr_test::CommandInput input;
    while (input.Open() && std::chrono::steady_clock::now() < end) {
        input.Take(5);
        net::Network::Service();
        const std::vector<std::int32_t> players = OtherPlayers();
        if (rounds < kRounds && players.size() >= 2 && std::chrono::steady_clock::now() >= nextRound) {
            std::printf("forged %d events\n", ForgeRound(players));
            if (++rounds == kRounds) std::printf("done\n");
            std::fflush(stdout);
            nextRound = std::chrono::steady_clock::now() + kRoundInterval;
        }
    }
    net::Network::RemoveCallbackTarget(&joiner);
    net::Network::Reset();
    return 0;
}
