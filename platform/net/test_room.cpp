/*
 * Carries requests up to an in-process room service and deliveries back down through two queues
 * stamped with a due time. Update hands due requests to the service, whose answers return through
 * Deliver, then passes due deliveries to the client's inbox or to a scripted peer. The client is
 * session 1 and peers are numbered after it in creation order, so a session number also locates
 * its peer in the list. Messages move only inside Update, which sending and receiving call too.
 */
#include "platform/net/test_room.h"

#include <variant>

#include "platform/net/network.h"

namespace net {

namespace {
constexpr SessionId kClientSession = 1;
}

class TestRoom::ClientBackend : public Backend {
public:
    explicit ClientBackend(TestRoom& room) : m_room(room) {}

    void Send(Request request) override { m_room.SendFrom(kClientSession, std::move(request)); }
    void Receive(std::vector<Delivery>& out) override {
        m_room.Update();
        for (Delivery& d : m_inbox) out.push_back(std::move(d));
        m_inbox.clear();
    }
    // One clock serves the whole process, so the client reads the service's own.
    double ServiceTime() const override { return m_room.m_service.Time(); }
    // Both ways in milliseconds, rounded to nearest: a latency of 0.05 s gives 0.05 * 2000 + 0.5 =
    // 100.5, cut to 100.
    int RoundTripTime() const override { return static_cast<int>(m_room.m_latency * 2000.0 + 0.5); }

    std::vector<Delivery> m_inbox;

private:
    TestRoom& m_room;
};

TestRoom::TestRoom(RoomService::Clock clock, double oneWayLatency)
    : m_clock(std::move(clock)),
      m_latency(oneWayLatency),
      m_service(*this, m_clock, RoomService::Settings{}),
      m_client(std::make_unique<ClientBackend>(*this)) {}

TestRoom::~TestRoom() {
    if (m_installed) Network::SetBackend(nullptr);
}

void TestRoom::Install() {
    Network::SetBackend(m_client.get());
    m_installed = true;
}

ScriptedPeer& TestRoom::AddPeer(const std::string& userId, const std::string& appId, const std::string& appVersion) {
    // The first peer gets 1 + 1 + 0 = 2, the next 3; Update subtracts the same offset to find the
    // peer, so peers must keep their places in the list.
    const SessionId session = kClientSession + 1 + static_cast<SessionId>(m_peers.size());
    m_peers.push_back(std::make_unique<ScriptedPeer>(*this, session, userId));
    // The peer has to be in the list by now: with no latency, the answer to this request can be
    // delivered before SendFrom returns.
    SendFrom(session, ConnectRequest{appId, appVersion, userId, userId});
    return *m_peers.back();
}

void TestRoom::CutClient() {
    // Both queues are purged before the disconnect notice is queued, or the notice would be erased
    // with them. Messages already in the inbox have arrived and stay.
    std::erase_if(m_up, [](const Upward& up) { return up.session == kClientSession; });
    std::erase_if(m_down, [](const Downward& down) { return down.session == kClientSession; });
    m_service.Drop(kClientSession);
    Deliver(kClientSession, DisconnectedMessage{DisconnectCause::ServerTimeout});
}

void TestRoom::SendFrom(SessionId session, Request request) {
    // A refused connect never reaches the service, but its answer still takes the one-way latency.
    if (session == kClientSession && m_clientRefused && std::holds_alternative<ConnectRequest>(request)) {
        Deliver(kClientSession, DisconnectedMessage{DisconnectCause::ServiceUnavailable});
        return;
    }
    m_up.push_back({m_clock() + m_latency, session, std::move(request)});
    Update();
}

void TestRoom::DropSession(SessionId session) {
    // Queued behind the session's earlier requests, so those are handled before the connection
    // drops.
    m_up.push_back({m_clock() + m_latency, session, std::nullopt});
    Update();
}

void TestRoom::Deliver(SessionId session, Delivery delivery) {
    m_down.push_back({m_clock() + m_latency, session, std::move(delivery)});
}

void TestRoom::Update() {
    const double now = m_clock();
    m_service.Update();
    // Handling a request queues deliveries, which may be due at once with no latency.
    bool moved = true;
    while (moved) {
        moved = false;
        // Only the front is checked, so sending order holds even when the latency shrinks: a
        // message due at 1.0 holds back a later one due at 0.6.
        while (!m_up.empty() && m_up.front().dueAt <= now) {
            Upward up = std::move(m_up.front());
            m_up.pop_front();
            if (up.request) m_service.Handle(up.session, std::move(*up.request));
            else m_service.Drop(up.session);
            moved = true;
        }
        while (!m_down.empty() && m_down.front().dueAt <= now) {
            // Taken off the queue before it is handed over, because a peer that sends from
            // OnDelivery re-enters Update through SendFrom.
            Downward down = std::move(m_down.front());
            m_down.pop_front();
            if (down.session == kClientSession) m_client->m_inbox.push_back(std::move(down.delivery));
            else if (down.session - kClientSession - 1 < static_cast<SessionId>(m_peers.size()))
                m_peers[down.session - kClientSession - 1]->OnDelivery(std::move(down.delivery));
            moved = true;
        }
    }
}

}  // namespace net
