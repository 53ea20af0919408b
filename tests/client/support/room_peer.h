// A participant of the players' room for the client's relay tests: a process that connects to the
// relay as the title's client does, enters the first room the relay lists (the players' battle room)
// without a vehicle, says "joined <room> actor <n>" and serves the network until its input ends (the
// test is gone) or its lifetime passes. Each peer adds what it does there, and what it does on its
// test's commands, through the hooks. One per process, on its main thread.
//   <peer> <port> <user> <timeout ms>
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/net/net_callbacks.h"

namespace net {
class Backend;
}

namespace kr_test {

class RoomPeer : public net::NetCallbacks {
public:
    // Reads the command line, connects and serves; returns the process's exit code (2 for a wrong
    // command line).
    int Run(int argc, char** argv, std::chrono::seconds lifetime);

    void OnRoomListReceived(const std::vector<net::RoomInfo>& rooms) override;
    void OnJoinedRoom() override;

protected:
    // Called once before connecting with the relay's backend; the package speaks through the one
    // returned, which may wrap it.
    virtual net::Backend& Through(net::Backend& relay) { return relay; }
    // Called with each line the test writes to the process's input.
    virtual void Command(std::string_view /*line*/) {}
    // Called after each service of the network, in the room or not yet.
    virtual void Step() {}
    // Writes one report line to standard output at once.
    virtual void Say(std::string_view line);

    // The relay's backend, for requests sent as they are; valid while `Run` runs.
    net::Backend& Relay() { return *m_relay; }
    // The room's other members by actor number; none outside a room.
    static std::vector<std::int32_t> OtherPlayers();

private:
    net::Backend* m_relay = nullptr;
};

}  // namespace kr_test
