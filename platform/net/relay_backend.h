// The relay client: `Network`'s backend over ENet to a relay (tools/relay), requests and deliveries
// in their wire form (relay_wire.h). Every connect opens a fresh connection, so a reconnect after a
// loss is a new session with a new actor number. It never blocks: `Receive` runs ENet's service with
// a zero timeout and flushes what was queued. Made and owned by the program or a test, which installs
// it with `Network::SetBackend`; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/net/backend.h"
#include "platform/net/writer.h"

namespace net {

class RelayBackend : public Backend {
public:
    struct Settings {
        std::string Host = "127.0.0.1";
        uint16_t Port = 0;
        // Silence after which the connection counts as lost (and a connect as failed), milliseconds.
        uint32_t TimeoutMs = 10000;
        // How often the room clock is measured again, seconds.
        double ClockInterval = 1.0;
    };

    explicit RelayBackend(Settings settings);
    ~RelayBackend() override;
    RelayBackend(const RelayBackend&) = delete;
    RelayBackend& operator=(const RelayBackend&) = delete;

    void Send(Request request) override;
    void Receive(std::vector<Delivery>& out) override;
    // The relay's room clock: its reading at the best-measured ping plus half that round trip.
    double ServiceTime() const override;
    int RoundTripTime() const override;

    // True while a connection to the relay is up (handshake done, not ended).
    bool Connected() const;

private:
    struct Enet;
    enum class State : uint8_t { Idle, Connecting, Connected, Ended };

    void Open();
    void SendBytes(const Writer& message, bool reliable);
    void SendClockPing(double now);
    void OnPacket(std::span<const uint8_t> bytes, double now, std::vector<Delivery>& out);

    Settings m_settings;
    std::unique_ptr<Enet> m_enet;
    State m_state = State::Idle;
    Writer m_writer;
    std::vector<uint8_t> m_pendingConnect;
    std::vector<Delivery> m_local;  // what the backend itself has to say (a connect that could not start)  // the connect request, sent once the handshake is done
    double m_nextClockPing = 0.0;
    int m_clockPings = 0;
    double m_bestRoundTrip = -1.0;  // seconds, of the sample the clock offset comes from
    double m_clockOffset = 0.0;     // room clock minus the local clock
    double m_roundTrip = 0.0;       // smoothed, seconds
    mutable double m_lastServiceTime = 0.0;
};

}  // namespace net
