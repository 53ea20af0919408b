/*
 * Passes each request straight to a room service in the same process and keeps its answers in an
 * inbox until Receive.
 */
#include "platform/net/offline_backend.h"

namespace net {

namespace {
constexpr SessionId kLocalSession = 1;
}

OfflineBackend::OfflineBackend(RoomService::Clock clock)
    : m_service(*this, std::move(clock), RoomService::Settings{.CacheEvents = false, .Regions = {}}) {
    m_inbox.reserve(kReservedDeliveries);
}

void OfflineBackend::Send(Request request) { m_service.Handle(kLocalSession, std::move(request)); }

void OfflineBackend::Receive(std::vector<Delivery>& out) {
    // Updated first, so whatever the update delivers leaves in this same call.
    m_service.Update();
    for (Delivery& d : m_inbox) out.push_back(std::move(d));
    m_inbox.clear();
}

void OfflineBackend::Deliver(SessionId, Delivery delivery) { m_inbox.push_back(std::move(delivery)); }

}  // namespace net
