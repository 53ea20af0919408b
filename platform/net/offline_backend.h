// The offline room: a room service in process with no cache (nothing waits for joiners that never
// come), delivering on the next `Network::Service()`. Owned by `Network` while offline mode is on;
// main thread. Its clock is the engine's real-time clock.
#pragma once

#include <vector>

#include "platform/net/backend.h"
#include "platform/net/room_service.h"

namespace net {

class OfflineBackend : public Backend, private RoomServiceSink {
public:
    explicit OfflineBackend(RoomService::Clock clock);

    void Send(Request request) override;
    void Receive(std::vector<Delivery>& out) override;
    double ServiceTime() const override { return m_service.Time(); }
    int RoundTripTime() const override { return 0; }

private:
    void Deliver(SessionId session, Delivery delivery) override;

    // As Network's lists: a burst does not grow it mid-battle.
    static constexpr size_t kReservedDeliveries = 64;
    RoomService m_service;
    std::vector<Delivery> m_inbox;
};

}  // namespace net
