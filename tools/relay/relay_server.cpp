/*
 * Runs a room service over ENet: Poll turns network events into decoded requests for the service,
 * and the service hands its deliveries back through Deliver and DeliverToEach, which encode and
 * queue them. A connection and its ENet peer share one slot index, and the session id holds that
 * index too. Datagrams pass Admit before ENet reads them, so a new connect must first return a
 * cookie. A connection that falls too far behind while the service is working is only noted, and
 * closed between events.
 */
#include "tools/relay/relay_server.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <stdexcept>

#include <enet/enet.h>
#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/net/connect_cookie.h"
#include "platform/net/relay_wire.h"

namespace relay {

using engine::Debug;

namespace {

// Session ids carry their peer slot in the low bits, so a delivery finds its connection at once and
// a delivery for an ended session (whose slot was reused) is recognised by the generation above.
constexpr int kSlotBits = 12;
// Eighteen generation bits above twelve slot bits make ids of at most 30 bits, which stay positive
// in a signed 32-bit integer.
constexpr uint32_t kGenerationMask = (1u << 18) - 1;
constexpr size_t kEnetBoundFactor = 16;
constexpr double kHandshakeSweepInterval = 0.1;
constexpr double kLatencySampleInterval = 1.0;

// The steady clock does not jump when the system time is changed, so differences between two
// readings can drive timeouts and rates.
double Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Runs once per process however many servers are made. If it throws, the flag stays unset and the
// next server tries again.
void InitializeEnet() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() != 0) throw std::runtime_error("relay: ENet did not initialise");
    });
}

// Bytes of the messages ENet holds for a peer: not yet sent, or sent reliably and not yet acknowledged.
size_t QueuedBytes(const ENetPeer& peer) {
    size_t bytes = 0;
    for (const ENetList* list : {&peer.outgoingCommands, &peer.sentReliableCommands}) {
        // The lists are circular, and the walk ends on returning to the sentinel. The list node is
        // the first member of the command, which makes the cast valid; a fragmented message is
        // summed fragment by fragment.
        for (const ENetListNode* node = list->sentinel.next; node != &list->sentinel; node = node->next)
            bytes += reinterpret_cast<const ENetOutgoingCommand*>(node)->fragmentLength;
    }
    return bytes;
}

// The relay this thread is polling, for ENet's datagram hook, which carries no pointer of ours.
thread_local RelayServer* t_polling = nullptr;

// Sets the pointer for one Poll and clears it on the way out, also when an exception leaves it.
struct PollingScope {
    explicit PollingScope(RelayServer* server) { t_polling = server; }
    ~PollingScope() { t_polling = nullptr; }
};

// The connect id of a datagram that opens a connection (its header names no peer yet), else none.
// The wire, as ENet writes it: peer id (16 bits, big-endian, flags in the top bits), the sent time
// when flagged, then the connect command.
std::optional<uint32_t> ConnectIdOf(std::span<const uint8_t> datagram) {
    if (datagram.size() < 2) return std::nullopt;
    // For example, 0x8FFF has the sent-time flag (0x8000) and peer id 0xFFF, the value that stands
    // for no peer yet. A sent time moves the command from offset 2 to offset 4.
    const uint16_t header = static_cast<uint16_t>((datagram[0] << 8) | datagram[1]);
    const uint16_t flags = header & ENET_PROTOCOL_HEADER_FLAG_MASK;
    if ((header & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK)) != ENET_PROTOCOL_MAXIMUM_PEER_ID ||
        (flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0)
        return std::nullopt;
    const size_t offset = (flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof(ENetProtocolHeader) : 2;
    if (datagram.size() < offset + sizeof(ENetProtocolConnect)) return std::nullopt;
    ENetProtocolConnect connect;
    // Copied out because the command may sit at an unaligned address in the datagram; the size
    // check above keeps the read inside it.
    std::memcpy(&connect, datagram.data() + offset, sizeof connect);
    if ((connect.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) return std::nullopt;
    return uint32_t{connect.connectID};  // a copy: the field is packed
}

// The states an incoming connect passes through before ENet reports the peer as connected.
bool HalfOpen(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || peer.state == ENET_PEER_STATE_CONNECTION_PENDING;
}

// For log lines; the host stays "?" when ENet cannot format the address.
std::string Describe(const ENetAddress& address) {
    char host[64] = "?";
    enet_address_get_host_ip(&address, host, sizeof host);
    return fmt::format("{0}:{1}", host, address.port);
}

}  // namespace

// One per ENet peer slot, at the same index. OnConnect moves it from Free to Open, ending it from
// this side makes it Closing, and OnDisconnect resets it to Free. Requests and deliveries are
// handled only while it is Open.
struct RelayServer::Connection {
    enum class State : uint8_t { Free, Open, Closing };
    State state = State::Free;
    ENetPeer* peer = nullptr;
    net::SessionId session = 0;
    std::string address;
    // What is left of the message and byte allowances, both refilled by WithinRate according to
    // the time since refilledAt.
    double messageTokens = 0.0;
    double byteTokens = 0.0;
    double refilledAt = 0.0;
    // Bytes queued since ENet's queue was last counted: never less than what it holds for the peer.
    size_t backlog = 0;
    // Any negative value means that no half-open peer has been seen in the slot.
    double handshakeSince = -1.0;  // while the slot's peer is half-open: when that was first seen
    double openedAt = 0.0;
    bool introduced = false;  // has sent its connect request
};

struct RelayServer::Host {
    ENetHost* host = nullptr;
    // The pointer is still null when ENet could not open the host, and then there is nothing to
    // destroy.
    ~Host() {
        if (host != nullptr) enet_host_destroy(host);
    }
};

// The service's settings are read from m_settings, not from the moved-from parameter, so
// m_settings has to be declared ahead of m_service. The connection count is capped at ENet's peer
// limit of 4095, so each slot fits the twelve bits it has in a session id.
RelayServer::RelayServer(RelaySettings settings)
    : m_settings(std::move(settings)),
      m_service(*this, Seconds,
                net::RoomService::Settings{.CacheEvents = true,
                                           .Regions = m_settings.Regions,
                                           .MaxRooms = m_settings.MaxRooms,
                                           .MaxPlayersPerRoom = m_settings.MaxPlayersPerRoom,
                                           .MaxCachedEvents = m_settings.MaxCachedEvents,
                                           .MaxProperties = m_settings.MaxProperties,
                                           .MaxEmptyRoomTtl = m_settings.MaxEmptyRoomTtl,
                                           .MaxRoomCacheBytes = m_settings.MaxRoomCacheBytes,
                                           .MaxCacheBytes = m_settings.MaxCacheBytes,
                                           .RoomListInterval = m_settings.RoomListInterval,
                                           .MaxRoomListUpdateBytes = m_settings.MaxRoomListUpdateBytes}),
      m_connections(std::min<size_t>(m_settings.MaxConnections, ENET_PROTOCOL_MAXIMUM_PEER_ID)),
      m_host(std::make_unique<Host>()) {
    InitializeEnet();
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, m_settings.Host.c_str()) != 0)
        throw std::runtime_error(fmt::format("relay: \"{0}\" is not an IP address", m_settings.Host));
    address.port = m_settings.Port;
    // The peer count equals the number of connections, which lets one slot index serve both
    // arrays. There is one channel, and the zeros leave bandwidth unlimited.
    m_host->host = enet_host_create(&address, m_connections.size(), 1, 0, 0);
    if (m_host->host == nullptr)
        throw std::runtime_error(fmt::format("relay: cannot listen on {0}:{1}", m_settings.Host, m_settings.Port));
    // ENet reassembles a fragmented message before we see it and ignores (without a word) one past
    // its own bound, so that bound sits well above ours: a too long message is then seen and refused.
    m_host->host->maximumPacketSize = m_settings.MaxMessageBytes * kEnetBoundFactor;
    m_host->host->maximumWaitingData = m_settings.MaxMessageBytes * kEnetBoundFactor;
    // With zero, ENet's own default for peers per address stays in place.
    if (m_settings.MaxConnectionsPerAddress > 0) m_host->host->duplicatePeers = m_settings.MaxConnectionsPerAddress;
    m_host->host->intercept = &RelayServer::InterceptDatagram;
    // A burst of many connections at once (a wave of connects, their acknowledgements) would overrun
    // ENet's small default buffers and cost a retransmission each.
    const int buffer = static_cast<int>(m_settings.SocketBufferBytes);
    enet_socket_set_option(m_host->host->socket, ENET_SOCKOPT_RCVBUF, buffer);
    enet_socket_set_option(m_host->host->socket, ENET_SOCKOPT_SNDBUF, buffer);
    ENetAddress bound{};
    // With port 0 the system picks the port, so the real one is read back from the socket.
    enet_socket_get_address(m_host->host->socket, &bound);
    m_port = bound.port;
    m_startedAt = Seconds();
    m_nextLatencySample = m_startedAt + kLatencySampleInterval;
}

RelayServer::~RelayServer() = default;

size_t RelayServer::ConnectionCount() const {
    size_t count = 0;
    for (const Connection& c : m_connections) count += c.state == Connection::State::Open ? 1 : 0;
    return count;
}

// The stop token is looked at between polls, so a stop waits for the current one, whose network
// wait is up to 5 ms.
void RelayServer::Run(std::stop_token stop) {
    while (!stop.stop_requested()) Poll(5);
}

// Waits up to the timeout for a first event, then takes the events already at hand without
// waiting. The service's timed work and the sweeps follow once per call, so they run only as often
// as Poll is called.
void RelayServer::Poll(uint32_t timeoutMs) {
    const PollingScope polling(this);
    ENetEvent event;
    int got = enet_host_service(m_host->host, &event, timeoutMs);
    while (got > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: OnConnect(event.peer); break;
            case ENET_EVENT_TYPE_RECEIVE:
                // The handler gets a view into the packet, which may be destroyed only after it
                // returns.
                OnReceive(event.peer, {event.packet->data, event.packet->dataLength});
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT: OnDisconnect(event.peer); break;
            case ENET_EVENT_TYPE_NONE: break;
        }
        CloseDoomed();
        got = enet_host_check_events(m_host->host, &event);
    }
    m_service.Update();
    // Update can deliver too, and so note further connections that have fallen behind.
    CloseDoomed();
    const double now = Seconds();
    if (now >= m_nextHandshakeSweep) ExpireHandshakes(now);
    if (now >= m_nextLatencySample) SampleLatencies(now);
    // Sends what the service update and the sweeps queued now, instead of at the next poll.
    enet_host_flush(m_host->host);
}

void RelayServer::SampleLatencies(double now) {
    m_nextLatencySample = now + kLatencySampleInterval;
    for (const Connection& c : m_connections) {
        if (c.state != Connection::State::Open || !c.introduced) continue;
        // One bucket per millisecond of round trip; the last one also takes everything longer.
        ++m_latencyCounts[std::min<size_t>(c.peer->roundTripTime, kLatencyBuckets - 1)];
    }
}

// Walks the buckets until the given share of samples is reached and returns half that round trip
// as the one-way latency. With round trips of 20, 30, 40 and 90 ms and a share of 0.5, two samples
// are reached at 30, which gives 15 ms. Without samples the result is 0.
double RelayServer::LatencyPercentile(double share) const {
    uint64_t samples = 0;
    for (uint64_t count : m_latencyCounts) samples += count;
    uint64_t seen = 0;
    for (size_t roundTrip = 0; roundTrip < m_latencyCounts.size() && samples > 0; ++roundTrip) {
        seen += m_latencyCounts[roundTrip];
        if (static_cast<double>(seen) >= share * static_cast<double>(samples)) return static_cast<double>(roundTrip) / 2.0;
    }
    return 0.0;
}

RelayServer::Figures RelayServer::Carried() const {
    Figures figures;
    figures.Events = m_events;
    figures.Seconds = Seconds() - m_startedAt;
    figures.EventsPerSecond = figures.Seconds > 0.0 ? static_cast<double>(m_events) / figures.Seconds : 0.0;
    figures.MedianLatencyMs = LatencyPercentile(0.5);
    figures.P99LatencyMs = LatencyPercentile(0.99);
    return figures;
}

// Applies one time limit to two stages: a peer ENet still holds half-open, and an open connection
// that has not sent its connect request. A half-open peer's time runs from when it was first seen
// here or in MakeRoomForConnect, not from its first datagram.
void RelayServer::ExpireHandshakes(double now) {
    m_nextHandshakeSweep = now + kHandshakeSweepInterval;
    const double limit = m_settings.HandshakeTimeoutMs / 1000.0;
    size_t dropped = 0;
    for (size_t slot = 0; slot < m_host->host->peerCount; ++slot) {
        ENetPeer& peer = m_host->host->peers[slot];
        Connection& c = m_connections[slot];
        if (c.state == Connection::State::Open) {
            if (!c.introduced && now - c.openedAt >= limit) Close(c, "sent no connect request in time");
        } else if (!HalfOpen(peer)) {
            // The peer has left the half-open state, so a later one in this slot gets a fresh
            // start time.
            c.handshakeSince = -1.0;
        } else if (c.handshakeSince < 0.0) {
            c.handshakeSince = now;
        } else if (now - c.handshakeSince >= limit) {
            enet_peer_reset(&peer);  // no word: the other side never finished its part
            c.handshakeSince = -1.0;
            ++dropped;
        }
    }
    // Logged as one count per sweep, so a flood of connects does not become a flood of log lines.
    if (dropped > 0) Debug::LogWarning(fmt::format("relay: {0} connects did not finish in time; dropped", dropped));
    if (m_displacedConnects > 0) {
        Debug::LogWarning(fmt::format("relay: {0} half-open connects dropped for newer ones (at most {1} at a time)",
                                      m_displacedConnects, m_settings.MaxHalfOpenConnects));
        m_displacedConnects = 0;
    }
}

int RelayServer::InterceptDatagram(ENetHost* host, ENetEvent* /*event*/) {
    // Outside a Poll on this thread there is no relay to ask, and the datagram goes on to ENet.
    if (t_polling == nullptr) return 0;
    return t_polling->Admit(*host) ? 0 : 1;  // 1: ENet ignores the datagram
}

// Decides whether ENet gets to see a datagram. A valid echo is unwrapped and let through, a new
// connect is answered with a cookie and withheld, and the rest passes. ENet therefore sets up no
// peer for a connect until its sender has echoed the cookie.
bool RelayServer::Admit(ENetHost& host) {
    const std::span<const uint8_t> datagram{host.receivedData, host.receivedDataLength};
    const ENetAddress from = host.receivedAddress;
    const auto nowMs = static_cast<uint32_t>((Seconds() - m_startedAt) * 1000.0);
    if (net::ConnectCookieKindOf(datagram) == net::ConnectCookieKind::Echo) {
        const auto connect = m_cookies.Verify(datagram, from.host, from.port, nowMs, m_settings.HandshakeTimeoutMs);
        if (!connect) return false;
        // The sender has shown it receives at its address: ENet reads the connect it first sent.
        host.receivedData += net::kConnectCookieHeaderBytes;
        host.receivedDataLength = connect->size();
        MakeRoomForConnect(*connect, from.host, from.port);
        return true;
    }
    const std::optional<uint32_t> connectId = ConnectIdOf(datagram);
    if (!connectId) return true;  // the traffic of a connection ENet knows, or what it ignores anyway
    // Without this search, a repeated connect for a peer ENet already holds would get another
    // cookie instead of ENet's answer.
    for (size_t slot = 0; slot < host.peerCount; ++slot) {
        const ENetPeer& peer = host.peers[slot];
        // A connect sent again, of a connection ENet holds already: ENet answers it.
        if (peer.state != ENET_PEER_STATE_DISCONNECTED && peer.address.host == from.host &&
            peer.address.port == from.port && peer.connectID == *connectId)
            return true;
    }
    const size_t bytes = m_cookies.Issue(datagram, from.host, from.port, nowMs, m_cookie);
    // Zero means the connect did not fit a cookie; it is then dropped without an answer.
    if (bytes > 0) {
        ENetBuffer buffer{.data = m_cookie.data(), .dataLength = bytes};
        enet_socket_send(host.socket, &from, &buffer, 1);
    }
    return false;
}

// Keeps half-open peers within their bound by resetting the longest waiting one before ENet takes
// the new connect. With a bound of 64 and 64 waiting, one goes and the new one brings the count
// back to 64. A bound of 0 turns this off.
void RelayServer::MakeRoomForConnect(std::span<const uint8_t> datagram, uint32_t fromHost, uint16_t fromPort) {
    if (m_settings.MaxHalfOpenConnects == 0) return;
    const std::optional<uint32_t> connectId = ConnectIdOf(datagram);
    if (!connectId) return;
    const double now = Seconds();
    size_t halfOpen = 0;
    // An index past the end stands for none found yet.
    size_t oldest = m_connections.size();
    for (size_t slot = 0; slot < m_host->host->peerCount; ++slot) {
        const ENetPeer& peer = m_host->host->peers[slot];
        if (!HalfOpen(peer)) continue;
        // A connect sent again: ENet knows it already.
        if (peer.address.host == fromHost && peer.address.port == fromPort && peer.connectID == *connectId) return;
        Connection& c = m_connections[slot];
        // A peer the sweep has not met yet starts its time now, so the comparison below never sees
        // the negative marker.
        if (c.handshakeSince < 0.0) c.handshakeSince = now;
        if (oldest == m_connections.size() || c.handshakeSince < m_connections[oldest].handshakeSince) oldest = slot;
        ++halfOpen;
    }
    if (halfOpen < m_settings.MaxHalfOpenConnects) return;
    enet_peer_reset(&m_host->host->peers[oldest]);
    m_connections[oldest].handshakeSince = -1.0;
    ++m_displacedConnects;
}

// Id 12293 is generation 3 in slot 5 (3 * 4096 + 5). Once that slot is reused under generation 4
// its id is 16389, so the old id no longer matches and finds nothing.
RelayServer::Connection* RelayServer::FindSession(net::SessionId session) {
    const size_t slot = static_cast<size_t>(session) & ((1u << kSlotBits) - 1);
    if (session <= 0 || slot >= m_connections.size()) return nullptr;
    Connection& c = m_connections[slot];
    return c.state == Connection::State::Open && c.session == session ? &c : nullptr;
}

void RelayServer::OnConnect(void* p) {
    auto* peer = static_cast<ENetPeer*>(p);
    // A peer's position in ENet's array is its slot.
    const size_t slot = static_cast<size_t>(peer - m_host->host->peers);
    Connection& c = m_connections[slot];
    m_generation = (m_generation + 1) & kGenerationMask;
    // Generation 0 is skipped on wrap-around, because with slot 0 it would give session id 0,
    // which FindSession rejects.
    if (m_generation == 0) m_generation = 1;
    c.state = Connection::State::Open;
    c.peer = peer;
    c.session = static_cast<net::SessionId>((m_generation << kSlotBits) | slot);
    c.address = Describe(peer->address);
    // Both allowances start full, so a new connection may send a whole second's worth at once.
    c.messageTokens = m_settings.MessagesPerSecond;
    c.byteTokens = m_settings.BytesPerSecond;
    c.refilledAt = Seconds();
    c.backlog = 0;
    c.handshakeSince = -1.0;
    c.openedAt = c.refilledAt;
    c.introduced = false;
    const uint32_t timeout = m_settings.TimeoutMs;
    // A timeout of 10000 ms lets ENet give up between 5000 and 10000 ms without an
    // acknowledgement, with a ping every 2000 ms. The 0 keeps ENet's default for the first
    // argument, and pings never come closer than 50 ms apart.
    enet_peer_timeout(peer, 0, timeout / 2, timeout);
    enet_peer_ping_interval(peer, std::max<uint32_t>(50, timeout / 5));
}

// A token bucket for messages and another for bytes, each holding at most one second's worth. At
// 100 messages a second, a quarter of a second gives back 25 tokens. The message is charged before
// the check, so a false result leaves an allowance below zero; the caller then closes the
// connection.
bool RelayServer::WithinRate(Connection& c, size_t bytes) {
    const double now = Seconds();
    const double elapsed = now - c.refilledAt;
    c.refilledAt = now;
    c.messageTokens = std::min(m_settings.MessagesPerSecond, c.messageTokens + elapsed * m_settings.MessagesPerSecond);
    c.byteTokens = std::min(m_settings.BytesPerSecond, c.byteTokens + elapsed * m_settings.BytesPerSecond);
    c.messageTokens -= 1.0;
    c.byteTokens -= static_cast<double>(bytes);
    return c.messageTokens >= 0.0 && c.byteTokens >= 0.0;
}

// Size and rate are checked before anything is decoded, and a message that breaks a rule closes
// the connection instead of being skipped.
void RelayServer::OnReceive(void* p, std::span<const uint8_t> bytes) {
    auto* peer = static_cast<ENetPeer*>(p);
    Connection& c = m_connections[static_cast<size_t>(peer - m_host->host->peers)];
    // Messages still arriving from a connection that is being closed are ignored.
    if (c.state != Connection::State::Open) return;
    if (bytes.size() > m_settings.MaxMessageBytes) {
        Close(c, fmt::format("sent a message of {0} bytes (at most {1})", bytes.size(), m_settings.MaxMessageBytes));
        return;
    }
    if (!WithinRate(c, bytes.size())) {
        Close(c, "sent faster than the rate bound");
        return;
    }
    std::string error;
    // Clock pings are answered here and never reach the room service. They do not count as the
    // connect request either, so a client that sends nothing else still runs into the handshake
    // limit.
    if (net::MessageKind(bytes) == net::kClockMessageKind) {
        auto ping = net::DecodeClockPing(bytes, &error);
        if (!ping) {
            Close(c, fmt::format("sent a malformed clock message ({0})", error));
            return;
        }
        m_writer.Clear();
        net::EncodeClockPong(m_writer, {ping->ClientTime, m_service.Time()});
        Send(c, m_writer, false);
        return;
    }
    auto request = net::DecodeRequest(bytes, &error);
    if (!request) {
        Close(c, fmt::format("sent a malformed message ({0})", error));
        return;
    }
    c.introduced = c.introduced || std::holds_alternative<net::ConnectRequest>(*request);
    const auto* raise = std::get_if<net::RaiseEventRequest>(&*request);
    if (raise != nullptr) ++m_events;
    // Marks the deliveries made inside Handle, so that an unreliable event is passed on
    // unreliably. It is read before the request is moved away and cleared afterwards, so later
    // deliveries go out reliably again.
    m_unreliableEvent = raise != nullptr && !raise->Reliable;
    m_service.Handle(c.session, std::move(*request));
    m_unreliableEvent = false;
}

void RelayServer::OnDisconnect(void* p) {
    auto* peer = static_cast<ENetPeer*>(p);
    Connection& c = m_connections[static_cast<size_t>(peer - m_host->host->peers)];
    // A connection lost without a word leaves its room like a leave; one the service ended is gone.
    if (c.state == Connection::State::Open) m_service.Drop(c.session);
    // Resets the slot to Free with default values, ready for ENet's next peer there.
    c = Connection{};
}

void RelayServer::Close(Connection& c, const std::string& why) {
    if (c.state != Connection::State::Open) return;
    Debug::LogWarning(fmt::format("relay: connection {0} {1}; closed", c.address, why));
    // The state changes before the session is dropped: FindSession then no longer finds it, and
    // deliveries made during the drop do not go to this connection.
    c.state = Connection::State::Closing;
    m_service.Drop(c.session);
    enet_peer_disconnect(c.peer, static_cast<uint32_t>(net::DisconnectCause::ClosedByServer));
}

void RelayServer::CloseDoomed() {
    for (size_t slot : m_doomed) Close(m_connections[slot], "does not take its messages");
    m_doomed.clear();
}

void RelayServer::Send(Connection& c, const net::Writer& message, bool reliable) {
    const auto& bytes = message.Bytes();
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (packet == nullptr) return;
    Queue(c, packet);
    // ENet holds a reference while the packet is queued. A count of zero means it was not taken,
    // and the packet is still ours to free.
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

// Queues a packet without taking ownership; the caller frees it if no peer holds it afterwards.
// That is why the early returns here leave it alone.
void RelayServer::Queue(Connection& c, void* p) {
    auto* packet = static_cast<ENetPacket*>(p);
    if (c.peer->state != ENET_PEER_STATE_CONNECTED) return;  // lost; its disconnect event is on the way
    const size_t bytes = packet->dataLength;
    if (c.backlog + bytes > m_settings.MaxBacklogBytes) {
        // The running count only grows; count what ENet really holds before judging.
        c.backlog = QueuedBytes(*c.peer);
        if (c.backlog + bytes > m_settings.MaxBacklogBytes) {
            // Closing drops the session, which delivers to others: not while the service is busy.
            const auto slot = static_cast<size_t>(c.peer - m_host->host->peers);
            // Several deliveries may hit the same full connection before it is closed, so each
            // slot is listed once.
            if (std::ranges::find(m_doomed, slot) == m_doomed.end()) m_doomed.push_back(slot);
            return;
        }
    }
    if (enet_peer_send(c.peer, 0, packet) != 0) {
        Debug::LogError(fmt::format("relay: a message of {0} bytes to {1} could not be queued", bytes, c.address));
        return;
    }
    c.backlog += bytes;
}

void RelayServer::Deliver(net::SessionId session, net::Delivery delivery) {
    Connection* c = FindSession(session);
    if (c == nullptr) return;
    // Only event messages follow the sender's unreliable choice; other deliveries made during the
    // same request stay reliable.
    const bool unreliable = m_unreliableEvent && std::holds_alternative<net::EventMessage>(delivery);
    m_writer.Clear();
    net::EncodeDelivery(m_writer, delivery);
    Send(*c, m_writer, !unreliable);
    if (const auto* ended = std::get_if<net::DisconnectedMessage>(&delivery)) {
        // The service has let the session go (or never took it): the connection ends after the word.
        c->state = Connection::State::Closing;
        // The delayed disconnect lets ENet send what is queued first, so the client still receives
        // the message just sent.
        enet_peer_disconnect_later(c->peer, static_cast<uint32_t>(ended->Cause));
    }
}

// Encodes the delivery once and queues the same packet to each open session, with ENet counting
// the references. Sessions that have ended are passed over.
void RelayServer::DeliverToEach(std::span<const net::SessionId> sessions, const net::Delivery& delivery) {
    if (std::holds_alternative<net::DisconnectedMessage>(delivery)) {
        RoomServiceSink::DeliverToEach(sessions, delivery);  // each connection ends after its word
        return;
    }
    const bool unreliable = m_unreliableEvent && std::holds_alternative<net::EventMessage>(delivery);
    ENetPacket* packet = nullptr;
    for (net::SessionId session : sessions) {
        Connection* c = FindSession(session);
        if (c == nullptr) continue;
        // Built at the first session found, so a delivery without a live receiver costs no
        // encoding. ENet copies the bytes, which leaves the shared writer free for reuse.
        if (packet == nullptr) {
            m_writer.Clear();
            net::EncodeDelivery(m_writer, delivery);
            const auto& bytes = m_writer.Bytes();
            packet = enet_packet_create(bytes.data(), bytes.size(), unreliable ? 0 : ENET_PACKET_FLAG_RELIABLE);
            if (packet == nullptr) return;
        }
        Queue(*c, packet);
    }
    // No reference means that no connection took the packet.
    if (packet != nullptr && packet->referenceCount == 0) enet_packet_destroy(packet);
}

}  // namespace relay
