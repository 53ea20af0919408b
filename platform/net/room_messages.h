// The messages between a client and the room service: requests a client sends and deliveries the
// service sends back. Backends carry them (in process for the offline and test rooms, encoded over
// the relay's transport later); the room service core consumes requests and produces deliveries.
// Plain values; whoever holds one may move it to another thread.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/net/disconnect_cause.h"
#include "platform/net/event_options.h"
#include "platform/net/room_options.h"
#include "platform/net/value.h"

namespace net {

// ---- client to service ----

struct ConnectRequest {
    std::string AppId;
    std::string AppVersion;  // clients with different versions never see each other's rooms
    std::string UserId;
    std::string NickName;
};
struct CreateRoomRequest {
    std::string Name;  // empty: the service names the room
    RoomOptions Options;
    Hashtable PlayerProperties;
};
struct JoinRoomRequest {
    std::string Name;
    Hashtable PlayerProperties;
};
struct JoinRandomRoomRequest {
    Hashtable ExpectedProperties;  // lobby-visible properties the room must hold with these values
    int MaxPlayers = 0;            // 0: any
    Hashtable PlayerProperties;
};
struct LeaveRoomRequest {};
struct SetRoomPropertiesRequest {
    Hashtable Properties;
};
// IsOpen / IsVisible changes of the room; only the master's are applied.
struct SetRoomStateRequest {
    bool IsOpen = true;
    bool IsVisible = true;
};
struct SetPlayerPropertiesRequest {
    ActorNumber Actor = 0;
    Hashtable Properties;
};
struct RaiseEventRequest {
    uint8_t Code = 0;
    Value Content;
    RaiseEventOptions Options;
    bool Reliable = true;  // the in-process rooms deliver everything; the relay may drop unreliable ones
};
struct SetMasterClientRequest {
    ActorNumber Actor = 0;
};
struct CloseConnectionRequest {
    ActorNumber Actor = 0;
};
// The master tells the room the highest room-owned view id it has handed out.
struct ClaimSceneViewIdRequest {
    int ViewId = 0;
};
struct DisconnectRequest {};

using Request = std::variant<ConnectRequest, CreateRoomRequest, JoinRoomRequest, JoinRandomRoomRequest,
                             LeaveRoomRequest, SetRoomPropertiesRequest, SetRoomStateRequest,
                             SetPlayerPropertiesRequest, RaiseEventRequest, SetMasterClientRequest,
                             CloseConnectionRequest, ClaimSceneViewIdRequest, DisconnectRequest>;

// ---- service to client ----

struct PlayerInfo {
    ActorNumber Actor = 0;
    std::string UserId;
    std::string NickName;
    Hashtable Properties;
};

struct ConnectedMessage {
    std::vector<Region> Regions;
};
struct RoomListMessage {
    std::vector<RoomInfo> Rooms;
};
struct JoinedRoomMessage {
    bool Created = false;  // this client made the room
    std::string Name;
    RoomOptions Options;  // current state: open, visible, max players, properties, lobby keys
    std::vector<PlayerInfo> Players;  // every player, this one included, in actor order
    ActorNumber LocalActor = 0;
    ActorNumber MasterClient = 0;
    int LastSceneViewId = 0;
};
struct JoinFailedMessage {
    bool WasCreate = false;
    std::string Message;
};
struct PlayerEnteredMessage {
    PlayerInfo Player;
};
struct PlayerLeftMessage {
    ActorNumber Actor = 0;
};
struct MasterClientChangedMessage {
    ActorNumber Actor = 0;
    int LastSceneViewId = 0;
};
struct RoomPropertiesMessage {
    Hashtable Changed;
    bool IsOpen = true;
    bool IsVisible = true;
};
struct PlayerPropertiesMessage {
    ActorNumber Actor = 0;
    Hashtable Changed;
};
struct EventMessage {
    uint8_t Code = 0;
    Value Content;
    ActorNumber Sender = 0;
    double ServerTime = 0.0;  // when the service took the event from its sender
};
struct LeftRoomMessage {};
struct DisconnectedMessage {
    DisconnectCause Cause = DisconnectCause::None;
};
// A refused request, named for the log.
struct ErrorMessage {
    std::string Text;
};
// What changed in the lobby's room list since the last list or changes: rooms to drop (gone or
// hidden) and rooms to add or replace, whole, by name, applied in that order.
struct RoomListChangesMessage {
    std::vector<RoomInfo> Changed;
    std::vector<std::string> Removed;
};

using Delivery = std::variant<ConnectedMessage, RoomListMessage, JoinedRoomMessage, JoinFailedMessage,
                              PlayerEnteredMessage, PlayerLeftMessage, MasterClientChangedMessage,
                              RoomPropertiesMessage, PlayerPropertiesMessage, EventMessage, LeftRoomMessage,
                              DisconnectedMessage, ErrorMessage, RoomListChangesMessage>;

}  // namespace net
