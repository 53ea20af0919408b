// The relay: a room server over ENet. It carries requests and deliveries in their wire form
// (platform/net/relay_wire.h) between client connections and one `net::RoomService`, which keeps
// the room rules, and it keeps the transport's own bounds: message size, message and byte rate,
// unsent backlog per connection, connection count (in all and per address) and the time a connect
// may take to finish. A connection that breaks them is logged and closed; the others play on. A
// delivery for several connections is encoded once and shared as one packet. Made by the relay
// executable or by a test; one thread at a time polls it (`Poll` or `Run`) and nothing else
// touches it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/net/connect_cookie.h"
#include "platform/net/room_service.h"
#include "platform/net/writer.h"
#include "tools/relay/connect_cookies.h"

struct _ENetHost;
struct _ENetEvent;

namespace relay {

struct RelaySettings {
    std::string Host = "127.0.0.1";
    uint16_t Port = 0;  // 0: an ephemeral port, read back with `Port()`
    std::vector<net::Region> Regions = {{"eu", -1}, {"us", -1}, {"asia", -1}};
    size_t MaxConnections = 1024;
    // Connections from one IP address, the half-open ones included; ENet ignores a connect past it.
    size_t MaxConnectionsPerAddress = 16;
    // Connects whose handshake is not done yet, from all addresses (0: no bound); when a new connect
    // comes past it, the oldest of them is dropped. Only a sender that has echoed the relay's connect
    // cookie gets that far, so forged connects never count here.
    size_t MaxHalfOpenConnects = 128;
    // A connect whose handshake, or whose connect request, has not come by then is dropped, and a
    // connect cookie older than this is not taken, milliseconds.
    uint32_t HandshakeTimeoutMs = 3000;
    size_t MaxMessageBytes = 64 * 1024;
    // What one connection may send: sustained per second, with bursts of up to one second's worth.
    double MessagesPerSecond = 2000.0;
    double BytesPerSecond = 1024.0 * 1024.0;
    // Deliveries queued for a connection that does not take them; past this it is closed.
    size_t MaxBacklogBytes = 4 * 1024 * 1024;
    // Of the socket, each way (the system may grant less).
    size_t SocketBufferBytes = 4 * 1024 * 1024;
    // Silence after which a connection counts as lost, milliseconds.
    uint32_t TimeoutMs = 10000;
    size_t MaxRooms = 1000;
    int MaxPlayersPerRoom = 32;
    size_t MaxCachedEvents = 2000;
    size_t MaxProperties = 256;
    int MaxEmptyRoomTtl = 300000;
    // Cached event contents of one room (well under the backlog, which its joiners receive) and of
    // all rooms together, each charged the larger of its encoded size and the memory it holds.
    size_t MaxRoomCacheBytes = 1024 * 1024;
    size_t MaxCacheBytes = 256 * 1024 * 1024;
    // The lobby hears of room list changes at most this often, seconds, at most this many bytes a time.
    double RoomListInterval = 0.1;
    size_t MaxRoomListUpdateBytes = 16 * 1024;
};

class RelayServer : private net::RoomServiceSink {
public:
    // Binds the address; throws std::runtime_error when that fails.
    explicit RelayServer(RelaySettings settings);
    ~RelayServer() override;
    RelayServer(const RelayServer&) = delete;
    RelayServer& operator=(const RelayServer&) = delete;

    uint16_t Port() const { return m_port; }
    // Handles everything that arrived, waiting up to `timeoutMs` for the first network event, then
    // sends what the room service answered.
    void Poll(uint32_t timeoutMs);
    // Polls until a stop is requested (the executable's loop, a test's relay thread).
    void Run(std::stop_token stop);

    // Connections that are open now (handshake done, not closing).
    size_t ConnectionCount() const;

    // What the relay carried since it was made: raised events taken from clients and the median and
    // 99th percentile of the one-way latency to them (half of ENet's round trip, sampled once a
    // second per connection).
    struct Figures {
        uint64_t Events = 0;
        double Seconds = 0.0;
        double EventsPerSecond = 0.0;
        double MedianLatencyMs = 0.0;  // 0 without a sample
        double P99LatencyMs = 0.0;
    };
    Figures Carried() const;

private:
    struct Connection;
    struct Host;

    void OnConnect(void* peer);
    void OnReceive(void* peer, std::span<const uint8_t> bytes);
    void OnDisconnect(void* peer);
    bool WithinRate(Connection& c, size_t bytes);
    // Logs why, drops the session from its room and ends the connection.
    void Close(Connection& c, const std::string& why);
    void CloseDoomed();
    // Drops connects whose handshake has outlived its time and closes connections that have not sent
    // their connect request by then; walks the peers a few times a second.
    void ExpireHandshakes(double now);
    // Called by ENet for each datagram before it reads it (`Admit`).
    static int InterceptDatagram(_ENetHost* host, _ENetEvent* event);
    // Whether ENet may read the datagram it has just received. A connect from an address not yet
    // heard from gets a cookie instead; its echo stands for the connect, which may then take a slot.
    bool Admit(_ENetHost& host);
    // A new connect past the half-open bound first drops the oldest half-open connect.
    void MakeRoomForConnect(std::span<const uint8_t> datagram, uint32_t fromHost, uint16_t fromPort);
    void Send(Connection& c, const net::Writer& message, bool reliable);
    // Queues the packet for the connection unless that one is lost or over its backlog; the packet
    // is the caller's to free when no connection took it.
    void Queue(Connection& c, void* packet);
    void Deliver(net::SessionId session, net::Delivery delivery) override;
    void DeliverToEach(std::span<const net::SessionId> sessions, const net::Delivery& delivery) override;
    Connection* FindSession(net::SessionId session);

    RelaySettings m_settings;
    net::RoomService m_service;
    // One per ENet peer slot, made once: packets in flight point at their slot's backlog counter.
    std::vector<Connection> m_connections;
    std::unique_ptr<Host> m_host;
    uint16_t m_port = 0;
    uint32_t m_generation = 0;
    net::Writer m_writer;
    bool m_unreliableEvent = false;  // the request being handled is an unreliable event
    std::vector<size_t> m_doomed;    // slots to close once the service is done with the request
    double m_nextHandshakeSweep = 0.0;
    size_t m_displacedConnects = 0;  // since the last sweep, which logs them
    ConnectCookies m_cookies;
    std::array<uint8_t, net::kConnectCookieHeaderBytes + ConnectCookies::kMaxConnectBytes> m_cookie{};
    // Round-trip samples by whole milliseconds, the last bucket holding everything above it.
    void SampleLatencies(double now);
    // The latency below which `share` of the samples lie, milliseconds; 0 without a sample.
    double LatencyPercentile(double share) const;
    static constexpr size_t kLatencyBuckets = 2001;
    std::vector<uint64_t> m_latencyCounts = std::vector<uint64_t>(kLatencyBuckets);
    double m_startedAt = 0.0;
    double m_nextLatencySample = 0.0;
    uint64_t m_events = 0;
};

}  // namespace relay
