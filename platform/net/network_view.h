// A network view: the identity of one networked object across the clients of a room (view id, owner,
// room-owned flag, instantiation data), its remote methods by name and its observed components.
// The game's object that carries the view owns it and registers it with `Network` while it lives.
// Main thread.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/event_options.h"
#include "platform/net/value.h"

namespace net {

class NetStream;
class NetworkView;

// What a received message came with: the real sender, the room clock when the service took it, and
// the view it addresses (null for raised events).
struct MessageInfo {
    ActorNumber Sender = 0;
    double Timestamp = 0.0;
    NetworkView* View = nullptr;
};

// A component whose state travels in its view's stream. `OnNetSerializeView` is called at the send
// rate on the owner with a writing stream, and on every other client when a state arrives, reading.
class NetObserved {
public:
    virtual ~NetObserved() = default;
    virtual void OnNetSerializeView(NetStream& stream, const MessageInfo& info) = 0;
};

class NetworkView {
public:
    using RpcHandler = std::function<void(const ObjectArray& args, const MessageInfo& info)>;

    int ViewId = 0;
    ActorNumber OwnerActorNr = 0;  // 0 for a room-owned view
    ObjectArray InstantiationData;
    std::string PrefabName;  // set for views made by instantiation
    // For a view not made by instantiation: called once its controller has removed it from the room
    // (the view is unregistered by then), so the object that carries it can end itself.
    std::function<void()> OnRemoved;

    bool IsRoomView() const { return ViewIdOwner(ViewId) == 0; }
    // This client controls the view: it owns it, or it is the master and the room owns it.
    bool IsMine() const;

    void RegisterRpc(std::string method, RpcHandler handler);
    const RpcHandler* FindRpc(std::string_view method) const;

    void AddObserved(NetObserved* observed) { m_observed.push_back(observed); }
    void RemoveObserved(NetObserved* observed) { std::erase(m_observed, observed); }
    const std::vector<NetObserved*>& Observed() const { return m_observed; }

private:
    std::vector<std::pair<std::string, RpcHandler>> m_rpcs;
    std::vector<NetObserved*> m_observed;
};

}  // namespace net
