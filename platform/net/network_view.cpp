/*
 * Tells whether this client controls a view and keeps the view's remote methods by name, each name
 * at most once.
 */
#include "platform/net/network_view.h"

#include "platform/net/network.h"

namespace net {

bool NetworkView::IsMine() const {
    if (IsRoomView()) return Network::IsMasterClient() || Network::OfflineMode();
    return OwnerActorNr == Network::LocalPlayer().ActorNumber;
}

void NetworkView::RegisterRpc(std::string method, RpcHandler handler) {
    for (auto& [name, existing] : m_rpcs) {
        if (name == method) {
            existing = std::move(handler);
            return;
        }
    }
    m_rpcs.emplace_back(std::move(method), std::move(handler));
}

const NetworkView::RpcHandler* NetworkView::FindRpc(std::string_view method) const {
    // The result points into the list, so a later RegisterRpc may leave it dangling; use it at
    // once.
    for (const auto& [name, handler] : m_rpcs)
        if (name == method) return &handler;
    return nullptr;
}

}  // namespace net
