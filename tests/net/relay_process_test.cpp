// Real client processes playing in one room through the relay: each test runs the relay on its own
// thread and starts two or three relay_peer processes on 127.0.0.1.
#include <enet/enet.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

#include <fmt/format.h>

#include "platform/net/connect_cookie.h"
#include "platform/net/relay_wire.h"
#include "tests/net/harness/relay_harness.h"

namespace kr_test {
namespace {

using net::DisconnectCause;

// A creates room "r", then the others join it, each waiting until the room has seen it.
class RelayProcessTest : public ::testing::Test {
protected:
    PeerProcess& Start(const std::string& user) {
        peers.push_back(std::make_unique<PeerProcess>(KR_RELAY_PEER, relay.Port(), user));
        PeerProcess& p = *peers.back();
        p.Send("connect");
        EXPECT_TRUE(p.WaitFor("connected")) << p.Transcript();
        return p;
    }
    PeerProcess& Master() {
        PeerProcess& a = Start("a");
        a.Send("create r");
        EXPECT_TRUE(a.WaitFor("joined r actor 1 master 1")) << a.Transcript();
        return a;
    }
    PeerProcess& Joiner(const std::string& user, int actor) {
        PeerProcess& p = Start(user);
        p.Send("join r");
        EXPECT_TRUE(p.WaitFor(fmt::format("joined r actor {0}", actor))) << p.Transcript();
        for (size_t i = 0; i + 1 < peers.size(); ++i)
            EXPECT_TRUE(peers[i]->WaitFor(fmt::format("entered {0}", actor))) << peers[i]->Transcript();
        return p;
    }

    RelayThread relay;
    std::vector<std::unique_ptr<PeerProcess>> peers;
};

TEST_F(RelayProcessTest, PlayersSeeEachOthersPropertiesEventsAndCallsStampedByTheRelay) {
    PeerProcess& a = Master();
    PeerProcess& b = Joiner("b", 2);
    a.Send("prop hp 5");
    EXPECT_TRUE(b.WaitFor("player 1 prop hp = 5")) << b.Transcript();
    b.Send("roomprop stage 2");
    EXPECT_TRUE(a.WaitFor("room prop stage = 2")) << a.Transcript();
    a.Send("event 4 11");
    EXPECT_TRUE(b.WaitFor("event 4 n 11 from 1")) << b.Transcript();
    b.Send("rpc Hello 3");
    EXPECT_TRUE(a.WaitFor("rpc Hello 3 from 2")) << a.Transcript();
}

TEST_F(RelayProcessTest, ALateJoinerGetsTheCachedEventsAndBufferedCallsFirst) {
    PeerProcess& a = Master();
    PeerProcess& b = Joiner("b", 2);
    a.Send("cached 5 1");
    ASSERT_TRUE(b.WaitFor("event 5 n 1 from 1")) << b.Transcript();  // so the cache holds it first
    b.Send("rpc Hello 9 buffered");
    b.Send("event 6 2");  // not cached: a joiner never sees it
    ASSERT_TRUE(a.WaitFor("rpc Hello 9 from 2")) << a.Transcript();
    ASSERT_TRUE(a.WaitFor("event 6 n 2 from 2")) << a.Transcript();

    PeerProcess& c = Start("c");
    c.Send("join r");
    ASSERT_TRUE(c.WaitFor("joined r actor 3 master 1")) << c.Transcript();
    EXPECT_EQ(c.NextLine().value_or(""), "event 5 n 1 from 1");
    EXPECT_EQ(c.NextLine().value_or(""), "rpc Hello 9 from 2");
    a.Send("event 4 7");
    EXPECT_EQ(c.NextLine().value_or(""), "event 4 n 7 from 1");
}

TEST_F(RelayProcessTest, KillingTheMastersProcessHandsTheMasterToTheNextPlayer) {
    PeerProcess& a = Master();
    PeerProcess& b = Joiner("b", 2);
    PeerProcess& c = Joiner("c", 3);
    a.Kill();
    EXPECT_TRUE(b.WaitFor("left 1")) << b.Transcript();
    EXPECT_TRUE(b.WaitFor("master 2")) << b.Transcript();
    EXPECT_TRUE(c.WaitFor("master 2")) << c.Transcript();
    // The new master's master-only operations are accepted.
    b.Send("master 3");
    EXPECT_TRUE(c.WaitFor("master 3")) << c.Transcript();
}

TEST_F(RelayProcessTest, AClientWhoseConnectionIsCutReconnectsIntoTheSameRoom) {
    PeerProcess& a = Master();
    PeerProcess& b = Joiner("b", 2);
    b.Send("rejoin");
    // b stops answering for longer than the timeout: the relay lets it go, then b notices.
    b.Send("freeze " + std::to_string(2 * kRelayTestTimeoutMs));
    EXPECT_TRUE(a.WaitFor("left 2")) << a.Transcript();
    EXPECT_TRUE(b.WaitFor("disconnected ServerTimeout")) << b.Transcript();
    EXPECT_TRUE(b.WaitFor("connected")) << b.Transcript();
    EXPECT_TRUE(b.WaitFor("joined r actor 3 master 1")) << b.Transcript();
    EXPECT_TRUE(a.WaitFor("entered 3")) << a.Transcript();
    b.Send("event 4 1");
    EXPECT_TRUE(a.WaitFor("event 4 n 1 from 3")) << a.Transcript();
}

// A client that speaks ENet directly: it joins like any other, then sends what it likes.
class RawClient {
public:
    explicit RawClient(uint16_t port) : m_host(enet_host_create(nullptr, 1, 1, 0, 0)) {
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = port;
        net::EchoConnectCookies(m_host);
        m_peer = enet_host_connect(m_host, &address, 1, 0);
    }
    ~RawClient() { enet_host_destroy(m_host); }

    void Send(const std::vector<uint8_t>& bytes) {
        enet_peer_send(m_peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(m_host);
    }
    void Send(const net::Request& request) {
        net::Writer w;
        net::EncodeRequest(w, request);
        Send(w.Bytes());
    }
    // Serves the connection until `done` says so or time runs out; true when it did.
    template <class F>
    bool ServeUntil(F&& done, double seconds = 5.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        ENetEvent event;
        while (std::chrono::steady_clock::now() < end) {
            if (enet_host_service(m_host, &event, 5) <= 0) continue;
            if (event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) closedWith = event.data;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                if (auto d = net::DecodeDelivery({event.packet->data, event.packet->dataLength})) {
                    joined = joined || std::holds_alternative<net::JoinedRoomMessage>(*d);
                    errors += std::holds_alternative<net::ErrorMessage>(*d) ? 1 : 0;
                }
                enet_packet_destroy(event.packet);
            }
            if (done()) return true;
        }
        return false;
    }
    bool JoinRoom(const std::string& name) {
        if (!ServeUntil([&] { return connected; })) return false;
        Send(net::ConnectRequest{"app", "v1", "raw", "raw"});
        Send(net::JoinRoomRequest{name, {}});
        return ServeUntil([&] { return joined; });
    }

    bool CreateRoom(const std::string& name) {
        if (!ServeUntil([&] { return connected; })) return false;
        Send(net::ConnectRequest{"app", "v1", name, name});
        Send(net::CreateRoomRequest{name, {}, {}});
        return ServeUntil([&] { return joined; });
    }

    bool connected = false;
    bool joined = false;
    int errors = 0;
    int64_t closedWith = -1;

private:
    ENetHost* m_host;
    ENetPeer* m_peer = nullptr;
};

TEST_F(RelayProcessTest, ClientsSendingGarbageOrOversizedMessagesAreDroppedWhileTheOthersPlayOn) {
    PeerProcess& a = Master();
    PeerProcess& b = Joiner("b", 2);
    const auto closedByServer = static_cast<int64_t>(DisconnectCause::ClosedByServer);

    RawClient garbage(relay.Port());
    ASSERT_TRUE(garbage.JoinRoom("r"));
    ASSERT_TRUE(a.WaitFor("entered 3")) << a.Transcript();
    garbage.Send(std::vector<uint8_t>{0x09, 0xff, 0xee, 0xdd});
    EXPECT_TRUE(garbage.ServeUntil([&] { return garbage.closedWith >= 0; }));
    EXPECT_EQ(garbage.closedWith, closedByServer);
    EXPECT_TRUE(a.WaitFor("left 3")) << a.Transcript();

    RawClient oversized(relay.Port());
    ASSERT_TRUE(oversized.JoinRoom("r"));
    ASSERT_TRUE(a.WaitFor("entered 4")) << a.Transcript();
    std::vector<uint8_t> big(200 * 1024, 0x42);
    big[0] = 0x06;
    oversized.Send(big);
    EXPECT_TRUE(oversized.ServeUntil([&] { return oversized.closedWith >= 0; }));
    EXPECT_EQ(oversized.closedWith, closedByServer);
    EXPECT_TRUE(a.WaitFor("left 4")) << a.Transcript();

    a.Send("event 4 5");
    EXPECT_TRUE(b.WaitFor("event 4 n 5 from 1")) << b.Transcript();
}

// Resident memory of a process, kilobytes; 0 when it cannot be read.
long ResidentKb(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{0}/status", pid));
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

TEST(RelayExecutable, CachesOfNullArraysStayWithinTheBudgetInResidentMemoryAndGoWithTheirRooms) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's quarantine keeps what the relay frees resident";
#endif
    PeerProcess relay(std::vector<std::string>{KR_RELAY, "--port", "0"});
    const std::string listening = relay.NextLine().value_or("");
    ASSERT_EQ(listening.rfind("relay listening on 127.0.0.1:", 0), 0u) << listening;
    const auto port = static_cast<uint16_t>(std::stoi(listening.substr(listening.rfind(':') + 1)));
    constexpr int kRooms = 16, kEvents = 60;  // 60 of 12 KB each: within a second's bytes of one client
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int room = 0; room < kRooms; ++room) {
        clients.push_back(std::make_unique<RawClient>(port));
        ASSERT_TRUE(clients.back()->CreateRoom(fmt::format("r{0}", room)));
    }
    const long before = ResidentKb(relay.Pid());

    net::RaiseEventOptions cached;
    cached.CachingOption = net::EventCaching::AddToRoomCache;
    const net::RaiseEventRequest nulls{3, net::Value(net::ObjectArray(12000)), cached, true};
    for (auto& client : clients)
        for (int i = 0; i < kEvents; ++i) client->Send(nulls);
    // One event (12,000 value cells) fits a room's budget of 1 MiB; the rest are refused.
    const auto allRefused = [&] {
        return std::ranges::all_of(clients, [](const auto& client) { return client->errors == kEvents - 1; });
    };
    for (int round = 0; round < 100 && !allRefused(); ++round)
        for (auto& client : clients) client->ServeUntil([] { return false; }, 0.02);
    ASSERT_TRUE(allRefused());
    const long full = ResidentKb(relay.Pid());
    EXPECT_LT(full - before, 64 * 1024) << "16 rooms of 1 MB each, from " << before << " kB";

    for (auto& client : clients) client->Send(net::LeaveRoomRequest{});
    for (int round = 0; round < 5; ++round)
        for (auto& client : clients) client->ServeUntil([] { return false; }, 0.02);
    const long emptied = ResidentKb(relay.Pid());
    EXPECT_LT(emptied - before, 8 * 1024) << "full at " << full << " kB, from " << before << " kB";
    std::printf("relay resident memory: %ld kB before, %ld kB with 16 full caches, %ld kB once emptied\n", before, full,
                emptied);
}

}  // namespace
}  // namespace kr_test
