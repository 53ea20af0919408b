/*
 * Carries requests to a relay and brings its deliveries back, while estimating the relay's clock
 * from timed pings. A connect request is encoded and held while Open starts the handshake, and
 * Receive sends it once ENet reports the connection. Receive does all the network polling, so it
 * must be called regularly for anything to arrive or a loss to be noticed. The state decides what
 * is sent or accepted and whether a hang-up still has to be reported.
 */
#include "platform/net/relay_backend.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include <enet/enet.h>
#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/net/connect_cookie.h"
#include "platform/net/relay_wire.h"

namespace net {

using engine::Debug;

namespace {

// The first clock pings go quickly, so the room clock is good soon after the connect.
constexpr int kQuickClockPings = 5;
constexpr double kQuickClockInterval = 0.05;

double Now() {
    using namespace std::chrono;
    // A steady clock, so changes to the system's date or time do not disturb round trips or the
    // room clock.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool InitializeEnet() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = enet_initialize() == 0; });
    return ok;
}

}  // namespace

struct RelayBackend::Enet {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    ~Enet() {
        // Must come before the host is destroyed, because the peer lives in the host's memory.
        if (peer != nullptr) enet_peer_disconnect_now(peer, 0);  // a word to the relay, not waited on
        if (host != nullptr) enet_host_destroy(host);
    }
};

RelayBackend::RelayBackend(Settings settings) : m_settings(std::move(settings)), m_enet(std::make_unique<Enet>()) {
    m_clockOffset = -Now();  // until the relay answers, the clock counts from here
}

RelayBackend::~RelayBackend() = default;

bool RelayBackend::Connected() const { return m_state == State::Connected; }

void RelayBackend::Open() {
    // A fresh host (so a fresh local port) for every connection: late packets of an ended one, such
    // as the relay's goodbye, can then never be taken for the new one's.
    m_enet = std::make_unique<Enet>();
    m_state = State::Connecting;
    if (InitializeEnet()) m_enet->host = enet_host_create(nullptr, 1, 1, 0, 0);
    EchoConnectCookies(m_enet->host);
    ENetAddress address{};
    if (m_enet->host != nullptr && enet_address_set_host_ip(&address, m_settings.Host.c_str()) == 0) {
        address.port = m_settings.Port;
        m_enet->peer = enet_host_connect(m_enet->host, &address, 1, 0);
    }
    if (m_enet->peer == nullptr) {
        Debug::LogError(fmt::format("Network: cannot open a connection to the relay at {0}:{1}", m_settings.Host,
                                    m_settings.Port));
        m_state = State::Idle;
        // Queued for the next Receive, so a failed connect reaches the caller the same way as any
        // other delivery.
        m_local.push_back(DisconnectedMessage{DisconnectCause::ServiceUnavailable});
        return;
    }
    const uint32_t timeout = m_settings.TimeoutMs;
    // With the default 10000 ms, ENet may give up after 5000 ms at the earliest and 10000 at the
    // latest, and pings every 2000 ms, so several pings fit in before a quiet link counts as lost.
    enet_peer_timeout(m_enet->peer, 0, timeout / 2, timeout);
    enet_peer_ping_interval(m_enet->peer, std::max<uint32_t>(50, timeout / 5));
}

void RelayBackend::Send(Request request) {
    m_writer.Clear();
    EncodeRequest(m_writer, request);
    if (std::holds_alternative<ConnectRequest>(request)) {
        m_pendingConnect = m_writer.Bytes();
        Open();
        return;
    }
    if (std::holds_alternative<DisconnectRequest>(request) && m_state == State::Connecting) {
        // Nothing to say goodbye to yet: the attempt just ends.
        enet_peer_reset(m_enet->peer);
        // Resetting a peer raises no ENet event, so the disconnect message has to be made here.
        m_enet->peer = nullptr;
        m_state = State::Idle;
        m_pendingConnect.clear();
        m_local.push_back(DisconnectedMessage{DisconnectCause::DisconnectByClientLogic});
        return;
    }
    if (m_state != State::Connected) {
        Debug::LogWarning(fmt::format("Network: request {0} dropped, no connection to the relay", request.index()));
        return;
    }
    const auto* raise = std::get_if<RaiseEventRequest>(&request);
    // Only a raised event can ask for unreliable delivery; every other request goes reliably.
    SendBytes(m_writer, raise == nullptr || raise->Reliable);
}

void RelayBackend::SendBytes(const Writer& message, bool reliable) {
    const auto& bytes = message.Bytes();
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    // ENet owns the packet once it is queued; only after a failed send does it still have to be
    // destroyed here.
    if (packet != nullptr && enet_peer_send(m_enet->peer, 0, packet) != 0) {
        Debug::LogError(fmt::format("Network: a message of {0} bytes could not be queued for the relay", bytes.size()));
        enet_packet_destroy(packet);
    }
}

void RelayBackend::SendClockPing(double now) {
    Writer ping;
    EncodeClockPing(ping, {now});
    SendBytes(ping, false);
    ++m_clockPings;
    // The count has already been raised, so the short wait follows pings one to four and the
    // configured interval follows the fifth.
    m_nextClockPing = now + (m_clockPings < kQuickClockPings ? kQuickClockInterval : m_settings.ClockInterval);
}

void RelayBackend::OnPacket(std::span<const uint8_t> bytes, double now, std::vector<Delivery>& out) {
    std::string error;
    if (MessageKind(bytes) == kClockMessageKind) {
        auto pong = DecodeClockPong(bytes, &error);
        const double roundTrip = pong ? now - pong->ClientTime : -1.0;
        // Covers both an answer that did not decode and one whose echoed time lies ahead of this
        // clock.
        if (roundTrip < 0.0) {
            Debug::LogError(fmt::format("Network: bad clock answer from the relay dropped ({0})", error));
            return;
        }
        // The first sample is taken whole, later ones by an eighth: an average of 0.08 s and a
        // sample of 0.16 give 0.07 + 0.02 = 0.09.
        m_roundTrip = m_clockPings <= 1 ? roundTrip : m_roundTrip * 0.875 + roundTrip * 0.125;
        // The quickest round trip says the most about the clock; an old best slowly loses its weight.
        if (m_bestRoundTrip < 0.0 || roundTrip <= m_bestRoundTrip) {
            if (m_bestRoundTrip < 0.0) m_lastServiceTime = 0.0;  // a new connection's clock may be behind
            m_bestRoundTrip = roundTrip;
            // Assumes the answer took half the round trip. A ping sent at 100.00 and answered at
            // 100.08 with relay time 50.00 gives 50.04 - 100.08 = -50.04, so the room clock now
            // reads 50.04.
            m_clockOffset = pong->ServiceTime + roundTrip / 2.0 - now;
        } else {
            // A best of 0.050 s grows to 0.055 and then 0.0605 after two slower samples, so a link
            // that has settled at 0.060 is accepted again.
            m_bestRoundTrip *= 1.1;
        }
        return;
    }
    auto delivery = DecodeDelivery(bytes, &error);
    if (!delivery) {
        Debug::LogError(fmt::format("Network: malformed message from the relay dropped ({0})", error));
        return;
    }
    // Later packets are then ignored and the hang-up that follows adds no second disconnect
    // message.
    if (std::holds_alternative<DisconnectedMessage>(*delivery)) m_state = State::Ended;
    out.push_back(std::move(*delivery));
}

void RelayBackend::Receive(std::vector<Delivery>& out) {
    for (Delivery& d : m_local) out.push_back(std::move(d));
    m_local.clear();
    if (m_enet->host == nullptr) return;
    const double now = Now();
    if (m_state == State::Connected && now >= m_nextClockPing) SendClockPing(now);
    ENetEvent event;
    while (m_enet->host != nullptr && enet_host_service(m_enet->host, &event, 0) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                m_state = State::Connected;
                Writer connect;
                connect.WriteBytes(m_pendingConnect);
                // Goes out before the first clock ping, and reliably, since the session depends on
                // it.
                SendBytes(connect, true);
                m_pendingConnect.clear();
                m_clockPings = 0;
                m_bestRoundTrip = -1.0;
                SendClockPing(now);
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE:
                // The time is read afresh for each packet; the value from the start of the call
                // would make round trips look too short. The packet is destroyed in any state.
                if (m_state == State::Connected) OnPacket({event.packet->data, event.packet->dataLength}, Now(), out);
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT: {
                m_enet->peer = nullptr;  // ENet has reset it
                const State was = m_state;
                m_state = State::Idle;
                if (was == State::Ended) break;  // the relay said why before it hung up
                // A timeout carries no data and keeps this default. A number within the range of
                // known causes is the relay's own reason; anything larger is not cast.
                DisconnectCause cause = DisconnectCause::ServerTimeout;
                if (was == State::Connecting) cause = DisconnectCause::ServiceUnavailable;
                else if (event.data > 0 && event.data <= static_cast<uint32_t>(DisconnectCause::ClosedByServer))
                    cause = static_cast<DisconnectCause>(event.data);
                out.push_back(DisconnectedMessage{cause});
                break;
            }
            case ENET_EVENT_TYPE_NONE: break;
        }
    }
    // Pushes out what was queued during the loop, such as the connect request, without waiting for
    // the next call.
    if (m_enet->host != nullptr) enet_host_flush(m_enet->host);
}

double RelayBackend::ServiceTime() const {
    // Never backwards, though a better sample may move the estimate back a little.
    m_lastServiceTime = std::max(m_lastServiceTime, Now() + m_clockOffset);
    return m_lastServiceTime;
}

// Rounds seconds to the nearest millisecond: 0.0876 becomes 88.
int RelayBackend::RoundTripTime() const { return static_cast<int>(m_roundTrip * 1000.0 + 0.5); }

}  // namespace net
