// The relay and relay clients in one process on 127.0.0.1, all polled from the test's thread: the
// rules and bounds the relay keeps, the room clock, and a connect that finds no relay.
#include "tools/relay/relay_server.h"

#include <gtest/gtest.h>

#include <enet/enet.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <functional>

#include <fmt/format.h>

#include "platform/net/connect_cookie.h"
#include "platform/net/relay_backend.h"
#include "tests/testing/log_capture.h"

namespace relay {
namespace {

using namespace net;

struct Client {
    explicit Client(uint16_t port) : backend(Settings(port)) {}
    static RelayBackend::Settings Settings(uint16_t port) {
        RelayBackend::Settings s;
        s.Port = port;
        s.TimeoutMs = 800;
        return s;
    }
    template <class T>
    const T* Last() const {
        for (auto it = got.rbegin(); it != got.rend(); ++it)
            if (const T* m = std::get_if<T>(&*it)) return m;
        return nullptr;
    }
    template <class T>
    int Count() const {
        int n = 0;
        for (const Delivery& d : got) n += std::holds_alternative<T>(d) ? 1 : 0;
        return n;
    }
    RelayBackend backend;
    std::vector<Delivery> got;
    bool serviced = true;  // false: the client stops taking (and acknowledging) messages
};

// Connects from another loopback address, `count` times, and never finishes a handshake. Served
// (`Serve`), it echoes the relay's connect cookies, so its connects stay half-open on the relay's
// side; unserved, it is a sender that never hears the relay, as one with a forged address.
class HalfOpenFlood {
public:
    HalfOpenFlood(uint16_t port, size_t count, const char* from = "127.0.0.2") {
        ENetAddress source{};
        enet_address_set_host_ip(&source, from);
        m_host = enet_host_create(&source, count, 1, 0, 0);
        EXPECT_NE(m_host, nullptr);
        enet_address_set_host_ip(&m_relay, "127.0.0.1");
        m_relay.port = port;
        Connect();
    }
    ~HalfOpenFlood() {
        if (m_host != nullptr) enet_host_destroy(m_host);
    }
    HalfOpenFlood(const HalfOpenFlood&) = delete;
    HalfOpenFlood& operator=(const HalfOpenFlood&) = delete;

    // Forgets its connects and sends as many new ones.
    void Again() {
        if (m_host == nullptr) return;
        for (size_t i = 0; i < m_host->peerCount; ++i) enet_peer_reset(&m_host->peers[i]);
        Connect();
    }
    // Echoes the cookies that came and reads nothing else.
    void Serve() {
        if (m_host == nullptr) return;
        std::array<uint8_t, 1500> bytes;
        ENetBuffer buffer{.data = bytes.data(), .dataLength = bytes.size()};
        ENetAddress from{};
        int got = 0;
        while ((got = enet_socket_receive(m_host->socket, &from, &buffer, 1)) > 0) {
            if (ConnectCookieKindOf({bytes.data(), static_cast<size_t>(got)}) != ConnectCookieKind::Cookie) continue;
            WriteConnectCookieHeader(bytes, ConnectCookieKind::Echo, ConnectCookieIssuedMs(bytes));
            ENetBuffer echo{.data = bytes.data(), .dataLength = static_cast<size_t>(got)};
            enet_socket_send(m_host->socket, &from, &echo, 1);
        }
    }

private:
    void Connect() {
        if (m_host == nullptr) return;
        for (size_t i = 0; i < m_host->peerCount; ++i) enet_host_connect(m_host, &m_relay, 1, 0);
        enet_host_flush(m_host);
    }

    ENetHost* m_host = nullptr;
    ENetAddress m_relay{};
};

// A connection that finishes ENet's handshake and then says nothing, serviced until it ends.
class SilentClient {
public:
    explicit SilentClient(uint16_t port) {
        m_host = enet_host_create(nullptr, 1, 1, 0, 0);
        ENetAddress relay{};
        enet_address_set_host_ip(&relay, "127.0.0.1");
        relay.port = port;
        EchoConnectCookies(m_host);
        enet_host_connect(m_host, &relay, 1, 0);
    }
    ~SilentClient() { enet_host_destroy(m_host); }
    SilentClient(const SilentClient&) = delete;
    SilentClient& operator=(const SilentClient&) = delete;

    void Service() {
        ENetEvent event;
        while (enet_host_service(m_host, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) ended = true;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
    }
    bool connected = false;
    bool ended = false;

private:
    ENetHost* m_host = nullptr;
};

RaiseEventRequest Cached(size_t contentBytes) {
    RaiseEventOptions cached;
    cached.CachingOption = EventCaching::AddToRoomCache;
    return RaiseEventRequest{3, Value(std::string(contentBytes, 'x')), cached, true};
}

class RelayServerTest : public ::testing::Test {
protected:
    void Start(RelaySettings settings) {
        settings.TimeoutMs = 800;
        settings.Regions = {{"eu", -1}, {"kz", -1}};
        server = std::make_unique<RelayServer>(std::move(settings));
    }
    Client& Add() {
        clients.push_back(std::make_unique<Client>(server->Port()));
        return *clients.back();
    }
    // Polls the relay and every serviced client until `done` holds; false when `seconds` pass first.
    bool Until(const std::function<bool()>& done, double seconds = 3.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (server) server->Poll(1);
            for (auto& flood : floods) flood->Serve();
            for (auto& c : clients)
                if (c->serviced) c->backend.Receive(c->got);
            if (done()) return true;
        }
        return false;
    }
    // Half-open connects from an address that receives (it echoes the relay's cookies).
    HalfOpenFlood& Flood(size_t count, const std::string& from = "127.0.0.2") {
        floods.push_back(std::make_unique<HalfOpenFlood>(server->Port(), count, from.c_str()));
        return *floods.back();
    }
    Client& Connected() {
        Client& c = Add();
        c.backend.Send(ConnectRequest{"app", "v1", "u", "n"});
        EXPECT_TRUE(Until([&] { return c.Last<RoomListMessage>() != nullptr; }));
        return c;
    }
    Client& InRoom(RoomOptions options = {}) {
        Client& c = Connected();
        if (clients.size() == 1) c.backend.Send(CreateRoomRequest{"r", std::move(options), {}});
        else c.backend.Send(JoinRoomRequest{"r", {}});
        EXPECT_TRUE(Until([&] { return c.Last<JoinedRoomMessage>() != nullptr; }));
        return c;
    }

    kr_test::LogCapture log;
    std::unique_ptr<RelayServer> server;
    std::vector<std::unique_ptr<Client>> clients;
    std::vector<std::unique_ptr<HalfOpenFlood>> floods;
};

TEST_F(RelayServerTest, ARegularPlayerCannotActForOthersOrTheMaster) {
    Start({});
    Client& a = InRoom();
    Client& b = InRoom();
    EXPECT_EQ(a.Last<JoinedRoomMessage>()->LocalActor, 1);
    ASSERT_EQ(a.Last<ConnectedMessage>()->Regions.size(), 2u);
    EXPECT_EQ(a.Last<ConnectedMessage>()->Regions[1].Code, "kz");

    b.backend.Send(SetPlayerPropertiesRequest{1, Hashtable{{"hp", Value(int32_t{0})}}});
    b.backend.Send(SetMasterClientRequest{2});
    b.backend.Send(CloseConnectionRequest{1});
    b.backend.Send(ClaimSceneViewIdRequest{5});
    ASSERT_TRUE(Until([&] { return b.Count<ErrorMessage>() == 4; }));
    a.backend.Send(RaiseEventRequest{3, Value(), {}, true});
    ASSERT_TRUE(Until([&] { return b.Last<EventMessage>() != nullptr; }));
    EXPECT_EQ(b.Last<EventMessage>()->Sender, 1);
    EXPECT_EQ(a.Count<PlayerPropertiesMessage>(), 0);
    EXPECT_EQ(a.Count<MasterClientChangedMessage>(), 0);
    EXPECT_TRUE(a.backend.Connected());
}

TEST_F(RelayServerTest, TheRoomClockAgreesWithTheRelaysStamps) {
    Start({});
    Client& a = InRoom();
    Client& b = InRoom();
    Until([] { return false; }, 0.3);  // time for the quick clock pings after the connect
    a.backend.Send(RaiseEventRequest{3, Value(), {}, true});
    ASSERT_TRUE(Until([&] { return b.Last<EventMessage>() != nullptr; }));
    EXPECT_NEAR(b.backend.ServiceTime(), b.Last<EventMessage>()->ServerTime, 0.02);
    EXPECT_LT(b.backend.RoundTripTime(), 50);
}

TEST_F(RelayServerTest, AConnectionOverTheRateBoundIsClosedAndTheRoomPlaysOn) {
    RelaySettings settings;
    settings.MessagesPerSecond = 50;
    Start(settings);
    Client& a = InRoom();
    Client& b = InRoom();
    for (int i = 0; i < 200; ++i) b.backend.Send(RaiseEventRequest{3, Value(int32_t{i}), {}, true});
    ASSERT_TRUE(Until([&] { return a.Last<PlayerLeftMessage>() != nullptr && b.Last<DisconnectedMessage>() != nullptr; }));
    EXPECT_EQ(b.Last<DisconnectedMessage>()->Cause, DisconnectCause::ClosedByServer);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "sent faster than the rate bound; closed"));
    EXPECT_LE(a.Count<EventMessage>(), 50);
    EXPECT_EQ(server->ConnectionCount(), 1u);
}

TEST_F(RelayServerTest, AClientThatStopsTakingMessagesIsClosedBeforeItsBacklogGrows) {
    RelaySettings settings;
    settings.MaxBacklogBytes = 4096;
    Start(settings);
    Client& a = InRoom();
    Client& b = InRoom();
    b.serviced = false;
    for (int i = 0; i < 100; ++i) a.backend.Send(RaiseEventRequest{3, Value(std::string(100, 'x')), {}, true});
    EXPECT_TRUE(Until([&] { return a.Last<PlayerLeftMessage>() != nullptr; }));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "does not take its messages; closed"));
}

TEST_F(RelayServerTest, RoomsPlayersAndTheCacheAreBounded) {
    RelaySettings settings;
    settings.MaxRooms = 1;
    settings.MaxPlayersPerRoom = 2;
    settings.MaxCachedEvents = 2;
    Start(settings);
    Client& a = InRoom(RoomOptions{});  // no player limit asked: the relay's applies
    EXPECT_EQ(a.Last<JoinedRoomMessage>()->Options.MaxPlayers, 2);
    InRoom();
    Client& c = Connected();
    c.backend.Send(JoinRoomRequest{"r", {}});
    c.backend.Send(CreateRoomRequest{"other", {}, {}});
    ASSERT_TRUE(Until([&] { return c.Count<JoinFailedMessage>() == 2; }));
    EXPECT_EQ(c.got.size() >= 2 ? std::get<JoinFailedMessage>(c.got[c.got.size() - 1]).Message : "",
              "the service holds too many rooms");

    RaiseEventOptions cached;
    cached.CachingOption = EventCaching::AddToRoomCache;
    for (int i = 0; i < 3; ++i) a.backend.Send(RaiseEventRequest{3, Value(int32_t{i}), cached, true});
    ASSERT_TRUE(Until([&] { return a.Last<ErrorMessage>() != nullptr; }));
    EXPECT_EQ(a.Last<ErrorMessage>()->Text, "the room cache is full; event 3 dropped");
}

TEST_F(RelayServerTest, APlayingPairPlaysOnWhileOneAddressFloodsItWithHalfOpenConnects) {
    RelaySettings settings;
    settings.MaxConnections = 12;
    settings.MaxConnectionsPerAddress = 4;
    settings.HandshakeTimeoutMs = 60000;  // the cap alone keeps the slots free here
    Start(settings);
    Client& a = InRoom();
    Client& b = InRoom();
    Flood(100);
    for (int i = 0; i < 20; ++i) {
        a.backend.Send(RaiseEventRequest{3, Value(int32_t{i}), {}, true});
        Until([] { return false; }, 0.02);
    }
    EXPECT_TRUE(Until([&] { return b.Count<EventMessage>() == 20; }));
    Client& c = InRoom();
    ASSERT_NE(c.Last<JoinedRoomMessage>(), nullptr);
    EXPECT_EQ(c.Last<JoinedRoomMessage>()->Players.size(), 3u);
    EXPECT_EQ(server->ConnectionCount(), 3u);
}

TEST_F(RelayServerTest, HalfOpenConnectsFromManyAddressesNeverLockANewClientOut) {
    Start({});  // 1,024 slots, 16 an address
    for (int address = 2; address < 82; ++address) Flood(16, fmt::format("127.0.0.{0}", address));
    Until([] { return false; }, 0.5);
    for (auto& source : floods) source->Again();
    const auto SecondsToConnect = [this] {
        const auto start = std::chrono::steady_clock::now();
        Connected();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const double during = SecondsToConnect();
    floods.clear();
    const double after = SecondsToConnect();
    EXPECT_LT(during, 2.0) << "during the flood";
    EXPECT_LT(after, 2.0) << "after it, its connects still half-open";
    std::printf("connect under 80 x 16 half-open connects: %.0f ms during, %.0f ms after\n", during * 1000.0, after * 1000.0);
    EXPECT_EQ(server->ConnectionCount(), 2u);
    Until([] { return false; }, 0.2);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "half-open connects dropped for newer ones (at most 128"));
}

TEST_F(RelayServerTest, ForgedConnectsAtTwoThousandASecondNeverKeepRealClientsOut) {
    Start({});
    // 125 sources that never hear the relay, as with forged addresses; a tenth of them sends its 16
    // connects every tenth of a second. The real clients take their messages as seldom, as a client
    // busy loading would.
    std::vector<std::unique_ptr<HalfOpenFlood>> forged;
    for (int address = 2; address < 127; ++address)
        forged.push_back(std::make_unique<HalfOpenFlood>(server->Port(), 16, fmt::format("127.0.0.{0}", address).c_str()));
    size_t next = 0;
    auto round = std::chrono::steady_clock::now();
    const auto Flooding = [&] {
        if (std::chrono::steady_clock::now() - round < std::chrono::milliseconds(100)) return;
        round = std::chrono::steady_clock::now();
        for (size_t i = 0; i < forged.size() / 10; ++i) forged[next++ % forged.size()]->Again();
        for (auto& c : clients) c->backend.Receive(c->got);
    };
    Until([&] { Flooding(); return false; }, 1.0);
    Client& a = Add();
    Client& b = Add();
    a.serviced = b.serviced = false;
    a.backend.Send(ConnectRequest{"app", "v1", "a", "a"});
    b.backend.Send(ConnectRequest{"app", "v1", "b", "b"});
    ASSERT_TRUE(Until([&] {
        Flooding();
        return a.Last<RoomListMessage>() != nullptr && b.Last<RoomListMessage>() != nullptr;
    }));
    a.backend.Send(CreateRoomRequest{"r", {}, {}});
    ASSERT_TRUE(Until([&] { Flooding(); return a.Last<JoinedRoomMessage>() != nullptr; }));
    b.backend.Send(JoinRoomRequest{"r", {}});
    ASSERT_TRUE(Until([&] { Flooding(); return b.Last<JoinedRoomMessage>() != nullptr; }));
    EXPECT_EQ(b.Last<JoinedRoomMessage>()->Players.size(), 2u);
    EXPECT_EQ(server->ConnectionCount(), 2u);
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Warning, "half-open connects dropped"));
}

TEST_F(RelayServerTest, ConnectsThatNeverFinishAreDroppedAfterTheHandshakeTime) {
    RelaySettings settings;
    settings.MaxConnections = 4;
    settings.HandshakeTimeoutMs = 300;
    Start(settings);
    InRoom();
    Flood(10);  // takes every slot that is left
    Until([] { return false; }, 0.6);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "connects did not finish in time; dropped"));
    Client& b = InRoom();
    ASSERT_NE(b.Last<JoinedRoomMessage>(), nullptr);
    EXPECT_EQ(b.Last<JoinedRoomMessage>()->LocalActor, 2);

    // A connection that never sends its connect request ends the same way.
    SilentClient silent(server->Port());
    EXPECT_TRUE(Until([&] {
        silent.Service();
        return silent.connected && silent.ended;
    }));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "sent no connect request in time; closed"));
}

TEST_F(RelayServerTest, CachedEventsPastTheByteBudgetsAreRefusedWithAnError) {
    RelaySettings settings;
    settings.MaxRoomCacheBytes = 1000;
    settings.MaxCacheBytes = 1500;
    Start(settings);
    Client& a = InRoom();
    Client& b = InRoom();
    a.backend.Send(Cached(600));
    a.backend.Send(Cached(600));
    ASSERT_TRUE(Until([&] { return a.Last<ErrorMessage>() != nullptr; }));
    EXPECT_EQ(a.Last<ErrorMessage>()->Text.rfind("the room cache would pass its budget of 1000 bytes; event 3 of", 0), 0u);
    Client& c = Connected();
    c.backend.Send(CreateRoomRequest{"other", {}, {}});
    for (int i = 0; i < 3; ++i) c.backend.Send(Cached(250));  // the third passes the sum, not its room
    ASSERT_TRUE(Until([&] { return c.Last<ErrorMessage>() != nullptr; }));
    EXPECT_EQ(c.Last<ErrorMessage>()->Text.rfind("the caches of all rooms would pass their budget of 1500 bytes", 0), 0u);
    EXPECT_TRUE(Until([&] { return b.Count<EventMessage>() == 1; }));
    EXPECT_TRUE(a.backend.Connected());
    EXPECT_TRUE(c.backend.Connected());
}

TEST_F(RelayServerTest, AConnectWithNoRelayFailsAsServiceUnavailable) {
    uint16_t port = 0;
    {
        RelayServer gone({});  // a port that was free a moment ago
        port = gone.Port();
    }
    clients.push_back(std::make_unique<Client>(port));
    Client& c = *clients.back();
    c.backend.Send(ConnectRequest{"app", "v1", "u", "n"});
    ASSERT_TRUE(Until([&] { return c.Last<DisconnectedMessage>() != nullptr; }));
    EXPECT_EQ(c.Last<DisconnectedMessage>()->Cause, DisconnectCause::ServiceUnavailable);
}

TEST_F(RelayServerTest, AClientDisconnectsWithItsOwnCauseAndCanConnectAgain) {
    Start({});
    Client& a = Connected();
    a.backend.Send(DisconnectRequest{});
    ASSERT_TRUE(Until([&] { return a.Last<DisconnectedMessage>() != nullptr; }));
    EXPECT_EQ(a.Last<DisconnectedMessage>()->Cause, DisconnectCause::DisconnectByClientLogic);
    a.got.clear();
    a.backend.Send(ConnectRequest{"app", "v1", "u", "n"});
    EXPECT_TRUE(Until([&] { return a.Last<ConnectedMessage>() != nullptr; }));
    EXPECT_EQ(a.Count<DisconnectedMessage>(), 0);
}

}  // namespace
}  // namespace relay
