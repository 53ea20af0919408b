// The callbacks of the networking client. Objects implement the hooks they need and add themselves
// to `Network`'s callback targets; every target gets every callback, in the order they were added.
// Called on the main thread from `Network::Service()` (the frame's network pump).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/net/disconnect_cause.h"
#include "platform/net/event_options.h"
#include "platform/net/room_options.h"
#include "platform/net/value.h"

namespace net {

class Player;

class NetCallbacks {
public:
    virtual ~NetCallbacks() = default;

    // Connected to the service and in its lobby.
    virtual void OnConnected() {}
    // The lobby's room list arrived or changed.
    virtual void OnRoomListReceived(const std::vector<RoomInfo>& /*rooms*/) {}
    // This client made the room; OnJoinedRoom follows.
    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(const std::string& /*message*/) {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(const std::string& /*message*/) {}
    virtual void OnLeftRoom() {}
    virtual void OnMasterClientSwitched(Player& /*newMaster*/) {}
    // Another player entered or left the current room.
    virtual void OnPlayerEntered(Player& /*player*/) {}
    virtual void OnPlayerLeft(Player& /*player*/) {}
    // The keys that changed, with their new values (null: deleted).
    virtual void OnRoomPropertiesChanged(const Hashtable& /*changed*/) {}
    virtual void OnPlayerPropertiesChanged(Player& /*player*/, const Hashtable& /*changed*/) {}
    // A raised event of the game (codes below kFirstInternalEventCode).
    virtual void OnEvent(uint8_t /*code*/, const Value& /*content*/, ActorNumber /*sender*/) {}
    // The same, replayed from the room's cache on joining: its sender may since have left or lost
    // the master role, so the room says whether the sender was the master when it raised it. By
    // default handled as a live one.
    virtual void OnCachedEvent(uint8_t code, const Value& content, ActorNumber sender, bool /*senderWasMaster*/) {
        OnEvent(code, content, sender);
    }
    // A connection that was up broke (not by this client's request); OnDisconnected follows.
    virtual void OnConnectionFailed(DisconnectCause /*cause*/) {}
    // A connection that was up ended.
    virtual void OnDisconnected(DisconnectCause /*cause*/) {}
    // A connect attempt did not succeed.
    virtual void OnFailedToConnect(DisconnectCause /*cause*/) {}
};

}  // namespace net
