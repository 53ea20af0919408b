/*
 * Serves ENet peers from a single polling loop: Run takes events off the host and hands each
 * message to State, which answers the sender or copies the content to the rest of its room. A peer
 * has to enter a room before its raises go anywhere, because fan-out looks up the room and actor
 * number stored on entering. Peer records sit in a vector parallel to ENet's own peer array, and
 * rooms are found by name once and by index afterwards. One writer and one output buffer are
 * reused for successive messages, so State must stay on the thread that calls Run.
 */
#include "bench/raw_fanout_server.h"

#include <chrono>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <enet/enet.h>

#include "platform/net/relay_wire.h"
#include "tools/relay/relay_server.h"

namespace kr_bench {

namespace {

constexpr uint8_t kConnect = 1, kCreateRoom = 2, kJoinRoom = 3, kRaiseEvent = 9;
// A raise without target actors ends in: u8 receivers | u32 0 targets | u8 caching | bool reliable.
constexpr size_t kRaiseTail = 7;
// Where the content starts in a raise and in an event message: after the kind and the code.
constexpr size_t kContentOffset = 2;
// A null content is its tag alone.
constexpr size_t kNullContentSize = 1;

double Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

struct RawFanoutServer::State {
    // A room of -1 means the peer has entered none, and FanOut drops its raises.
    struct Peer {
        int room = -1;
        int32_t actor = 0;
    };
    struct Room {
        std::vector<ENetPeer*> members;
        int32_t nextActor = 1;
    };

    ENetHost* host = nullptr;
    double start = Seconds();
    // Indexed by a peer's position in host->peers, so it needs as many entries as the host has
    // peers.
    std::vector<Peer> peers;
    std::vector<Room> rooms;
    std::unordered_map<std::string, int> roomByName;
    std::vector<uint8_t> out;
    net::Writer writer;

    void Reply(ENetPeer* peer, const std::vector<uint8_t>& bytes, bool reliable) {
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        // A successful send hands the packet to ENet. On failure it still belongs to the caller
        // and would leak unless destroyed.
        if (enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
    }

    void Enter(ENetPeer* peer, std::span<const uint8_t> bytes, bool create) {
        if (bytes.size() < 5) return;
        // The name's length is a big-endian u32 after the kind byte, so bytes 0, 0, 0, 4 announce
        // a name of four bytes starting at offset 5.
        const uint32_t length = (uint32_t{bytes[1]} << 24) | (uint32_t{bytes[2]} << 16) | (uint32_t{bytes[3]} << 8) | bytes[4];
        if (bytes.size() < 5 + length) return;
        const std::string name(reinterpret_cast<const char*>(bytes.data() + 5), length);
        // Create and join take the same path: whichever comes first makes the room, and create
        // only changes the reply. Rooms are never removed, so an index stays valid.
        auto [it, added] = roomByName.try_emplace(name, static_cast<int>(rooms.size()));
        if (added) rooms.emplace_back();
        // Taken only after emplace_back, which may move the rooms and leave an earlier reference
        // dangling.
        Room& room = rooms[static_cast<size_t>(it->second)];
        Peer& p = peers[static_cast<size_t>(peer - host->peers)];
        p.room = it->second;
        // Numbers start at 1 and only go up, so a room never gives a departed member's number to
        // another.
        p.actor = room.nextActor++;
        room.members.push_back(peer);
        writer.Clear();
        net::EncodeDelivery(writer, net::JoinedRoomMessage{create, name, {}, {}, p.actor, 1, 0});
        Reply(peer, writer.Bytes(), true);
    }

    // The event message comes from the relay's own encoder with a null content, whose tag is then
    // replaced by the request's content bytes: every field the relay writes after it is written here.
    void FanOut(ENetPeer* sender, std::span<const uint8_t> bytes) {
        const Peer& p = peers[static_cast<size_t>(sender - host->peers)];
        if (p.room < 0 || bytes.size() < kContentOffset + kRaiseTail) return;
        writer.Clear();
        net::EncodeDelivery(writer, net::EventMessage{bytes[1], {}, p.actor, Seconds() - start, false});
        const std::vector<uint8_t>& frame = writer.Bytes();
        out.assign(frame.begin(), frame.begin() + kContentOffset);
        // For a 20-byte raise this copies 11 bytes, what is left after the 2 in front and the 7 of
        // the tail.
        out.insert(out.end(), bytes.begin() + kContentOffset, bytes.end() - kRaiseTail);
        out.insert(out.end(), frame.begin() + kContentOffset + kNullContentSize, frame.end());
        const bool reliable = bytes.back() == 1;
        ENetPacket* packet = enet_packet_create(out.data(), out.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        for (ENetPeer* member : rooms[static_cast<size_t>(p.room)].members)
            if (member != sender) enet_peer_send(member, 0, packet);
        // Each successful send adds a reference, and ENet frees the packet when the last is gone.
        // With no one else in the room the count stays 0 and it has to be freed here.
        if (packet->referenceCount == 0) enet_packet_destroy(packet);
    }

    void OnReceive(ENetPeer* peer, std::span<const uint8_t> bytes) {
        switch (net::MessageKind(bytes)) {
            case kConnect:
                writer.Clear();
                net::EncodeDelivery(writer, net::ConnectedMessage{{{"eu", -1}}});
                Reply(peer, writer.Bytes(), true);
                break;
            case kCreateRoom: Enter(peer, bytes, true); break;
            case kJoinRoom: Enter(peer, bytes, false); break;
            case kRaiseEvent: FanOut(peer, bytes); break;
            case net::kClockMessageKind:
                // The pong is the ping's own bytes followed by the seconds since this server
                // started. It goes unreliably, since a resent pong would carry an old time.
                writer.Clear();
                writer.WriteBytes(bytes);
                writer.WriteF64(Seconds() - start);
                Reply(peer, writer.Bytes(), false);
                break;
            default: break;
        }
    }

    void OnDisconnect(ENetPeer* peer) {
        Peer& p = peers[static_cast<size_t>(peer - host->peers)];
        if (p.room >= 0) std::erase(rooms[static_cast<size_t>(p.room)].members, peer);
        // ENet reuses peer slots, so the next client in this one must not inherit a room or an
        // actor number.
        p = Peer{};
    }
};

RawFanoutServer::RawFanoutServer(size_t maxConnections) : m_state(std::make_unique<State>()) {
    if (enet_initialize() != 0) throw std::runtime_error("raw server: ENet did not initialise");
    ENetAddress address{};
    // The port is left at 0, so the system picks a free one on the loopback interface, and Port()
    // reads it back from the socket.
    enet_address_set_host_ip(&address, "127.0.0.1");
    m_state->host = enet_host_create(&address, maxConnections, 1, 0, 0);
    if (m_state->host == nullptr) throw std::runtime_error("raw server: cannot listen");
    // The relay's socket buffers, so that neither pays retransmissions the other does not.
    for (ENetSocketOption option : {ENET_SOCKOPT_RCVBUF, ENET_SOCKOPT_SNDBUF})
        enet_socket_set_option(m_state->host->socket, option, static_cast<int>(relay::RelaySettings{}.SocketBufferBytes));
    m_state->peers.resize(maxConnections);
}

RawFanoutServer::~RawFanoutServer() { enet_host_destroy(m_state->host); }

uint16_t RawFanoutServer::Port() const {
    ENetAddress bound{};
    enet_socket_get_address(m_state->host->socket, &bound);
    return bound.port;
}

void RawFanoutServer::Run(std::stop_token stop) {
    State& s = *m_state;
    while (!stop.stop_requested()) {
        ENetEvent event;
        // Waits up to 5 ms for traffic, which also bounds how long an idle server takes to notice
        // a stop request. The inner loop then drains what has already arrived without waiting.
        int got = enet_host_service(s.host, &event, 5);
        while (got > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                s.OnReceive(event.peer, {event.packet->data, event.packet->dataLength});
                // OnReceive works on a view into this packet, so it is destroyed only after the
                // call returns.
                enet_packet_destroy(event.packet);
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                s.OnDisconnect(event.peer);
            }
            got = enet_host_check_events(s.host, &event);
        }
        // Sends the queued replies now instead of leaving them for the next service call.
        enet_host_flush(s.host);
    }
}

}  // namespace kr_bench
