// The test room: an in-process room service that hosts this process's `Network` client and any
// number of scripted remote players, with a one-way latency on every message in both directions,
// on a driven clock. Battle code can then be tested against two or three players in one process.
// Made by a test, which installs it as `Network`'s backend; main thread only.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/backend.h"
#include "platform/net/room_service.h"
#include "platform/net/scripted_peer.h"

namespace net {

class TestRoom : private RoomServiceSink {
public:
    // `clock`: seconds of the driven clock (the engine's real-time clock in a test of the frame loop).
    explicit TestRoom(RoomService::Clock clock, double oneWayLatency = 0.0);
    ~TestRoom() override;
    TestRoom(const TestRoom&) = delete;
    TestRoom& operator=(const TestRoom&) = delete;

    // Makes this room `Network`'s backend (and undoes that when the room dies).
    void Install();
    // A scripted player, connected to the lobby of `appId` and `appVersion`.
    ScriptedPeer& AddPeer(const std::string& userId, const std::string& appId, const std::string& appVersion);

    // Cuts this process's client off: the service forgets its session at once, messages on the way
    // are lost, and the client hears of it after the latency.
    void CutClient();
    // While set, the client's connect attempts fail as if nothing answered.
    void SetClientRefused(bool refused) { m_clientRefused = refused; }

    // Moves every message whose time has come; `Network::Service()` calls it too.
    void Update();

    double OneWayLatency() const { return m_latency; }
    // Applies to messages sent from now on.
    void SetOneWayLatency(double seconds) { m_latency = seconds; }
    RoomService& Service() { return m_service; }

private:
    friend class ScriptedPeer;
    class ClientBackend;

    struct Upward {
        double dueAt = 0.0;
        SessionId session = 0;
        std::optional<Request> request;  // none: the session's connection is lost
    };
    struct Downward {
        double dueAt = 0.0;
        SessionId session = 0;
        Delivery delivery;
    };

    void SendFrom(SessionId session, Request request);
    void DropSession(SessionId session);
    void Deliver(SessionId session, Delivery delivery) override;

    RoomService::Clock m_clock;
    double m_latency;
    RoomService m_service;
    std::deque<Upward> m_up;
    std::deque<Downward> m_down;
    std::unique_ptr<ClientBackend> m_client;
    std::vector<std::unique_ptr<ScriptedPeer>> m_peers;
    bool m_installed = false;
    bool m_clientRefused = false;
};

}  // namespace net
