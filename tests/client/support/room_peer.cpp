/*
 * Runs one networked test peer from start to finish: it checks the command line, points the static
 * network layer at a relay on the given port, then loops until the input closes or the lifetime
 * ends. Each turn hands the input lines to the `Command` hook, services the network and calls
 * `Step`, in that order. The first room of a received list is joined from the callback, and the
 * join is reported through `Say`.
 */
#include "tests/client/support/room_peer.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "platform/net/network.h"
#include "platform/net/player.h"
#include "platform/net/relay_backend.h"
#include "platform/net/room.h"
#include "src/battle/game_manager.h"
#include "src/data/game.h"
#include "tests/net/support/command_input.h"

namespace kr_test {

namespace {

// The test's servers offer Europe first, whose room version ends so.
constexpr const char* kEuropePostfix = "e";
constexpr int kInputWaitMs = 5;

}  // namespace

int RoomPeer::Run(int argc, char** argv, std::chrono::seconds lifetime) {
    if (argc != 4) {
        // `argc` may be 0, in which case `argv[0]` holds no name to print.
        const std::string name = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "peer";
        std::fprintf(stderr, "usage: %s <port> <user> <timeout ms>\n", name.c_str());
        return 2;
    }
    net::RelayBackend::Settings settings;
    settings.Port = static_cast<uint16_t>(std::stoi(argv[1]));
    settings.TimeoutMs = static_cast<uint32_t>(std::stoi(argv[3]));
    net::RelayBackend relay(settings);
    m_relay = &relay;
    net::Network::SetBackend(&Through(relay));
    net::Network::SetAppId(GameManager::netAppIds[static_cast<std::size_t>(Interface::Ugrastan)]);
    net::Network::SetAuthUserId(argv[2]);
    net::Network::SetNickName(argv[2]);
    net::Network::AddCallbackTarget(this);
    net::Network::Connect(std::string(GameManager::ROOM_VERSION) + kEuropePostfix);

    // A steady clock keeps the lifetime right even if the system time is changed meanwhile.
    const auto end = std::chrono::steady_clock::now() + lifetime;
    CommandInput input;
    while (input.Open() && std::chrono::steady_clock::now() < end) {
        for (const std::string& line : input.Take(kInputWaitMs)) Command(line);
        net::Network::Service();
        Step();
    }
    net::Network::RemoveCallbackTarget(this);
    net::Network::Reset();
    // `relay` is a local of this function, so the pointer would dangle after the return.
    m_relay = nullptr;
    return 0;
}

void RoomPeer::OnRoomListReceived(const std::vector<net::RoomInfo>& rooms) {
    // Lists can arrive again while a join is under way or done; without these two checks each
    // would start another join.
    if (!rooms.empty() && !net::Network::InRoom() && !net::Network::IsJoining()) net::Network::JoinRoom(rooms.front().Name);
}

void RoomPeer::OnJoinedRoom() {
    Say(fmt::format("joined {0} actor {1}", net::Network::CurrentRoom()->Name, net::Network::LocalPlayer().ActorNumber));
}

void RoomPeer::Say(std::string_view line) {
    fmt::print("{0}\n", line);
    // Standard output is usually block-buffered on a pipe, so an unflushed line could reach the
    // test much too late.
    std::fflush(stdout);
}

std::vector<std::int32_t> RoomPeer::OtherPlayers() {
    std::vector<std::int32_t> others;
    if (const net::Room* room = net::Network::CurrentRoom()) {
        for (const net::Player* player : room->Players())
            if (player->ActorNumber != net::Network::LocalPlayer().ActorNumber) others.push_back(player->ActorNumber);
    }
    return others;
}

}  // namespace kr_test
