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
    bool operator==(const ConnectRequest&) const = default;
};
struct CreateRoomRequest {
    std::string Name;  // empty: the service names the room
    RoomOptions Options;
    Hashtable PlayerProperties;
    bool operator==(const CreateRoomRequest&) const = default;
};
struct JoinRoomRequest {
    std::string Name;
    Hashtable PlayerProperties;
    bool operator==(const JoinRoomRequest&) const = default;
};
struct JoinRandomRoomRequest {
    Hashtable ExpectedProperties;  // lobby-visible properties the room must hold with these values
    int MaxPlayers = 0;            // 0: any
    Hashtable PlayerProperties;
    bool operator==(const JoinRandomRoomRequest&) const = default;
};
struct LeaveRoomRequest {
    bool operator==(const LeaveRoomRequest&) const = default;
};
struct SetRoomPropertiesRequest {
    Hashtable Properties;
    bool operator==(const SetRoomPropertiesRequest&) const = default;
};
// IsOpen / IsVisible changes of the room; only the master's are applied.
struct SetRoomStateRequest {
    bool IsOpen = true;
    bool IsVisible = true;
    bool operator==(const SetRoomStateRequest&) const = default;
};
struct SetPlayerPropertiesRequest {
    ActorNumber Actor = 0;
    Hashtable Properties;
    bool operator==(const SetPlayerPropertiesRequest&) const = default;
};
struct RaiseEventRequest {
    uint8_t Code = 0;
    Value Content;
    RaiseEventOptions Options;
    bool Reliable = true;  // the in-process rooms deliver everything; the relay may drop unreliable ones
    bool operator==(const RaiseEventRequest&) const = default;
};
struct SetMasterClientRequest {
    ActorNumber Actor = 0;
    bool operator==(const SetMasterClientRequest&) const = default;
};
struct CloseConnectionRequest {
    ActorNumber Actor = 0;
    bool operator==(const CloseConnectionRequest&) const = default;
};
// The master tells the room the highest room-owned view id it has handed out.
struct ClaimSceneViewIdRequest {
    int ViewId = 0;
    bool operator==(const ClaimSceneViewIdRequest&) const = default;
};
struct DisconnectRequest {
    bool operator==(const DisconnectRequest&) const = default;
};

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
    bool operator==(const PlayerInfo&) const = default;
};

struct ConnectedMessage {
    std::vector<Region> Regions;
    bool operator==(const ConnectedMessage&) const = default;
};
struct RoomListMessage {
    std::vector<RoomInfo> Rooms;
    bool operator==(const RoomListMessage&) const = default;
};
struct JoinedRoomMessage {
    bool Created = false;  // this client made the room
    std::string Name;
    RoomOptions Options;  // current state: open, visible, max players, properties, lobby keys
    std::vector<PlayerInfo> Players;  // every player, this one included, in actor order
    ActorNumber LocalActor = 0;
    ActorNumber MasterClient = 0;
    int LastSceneViewId = 0;
    bool operator==(const JoinedRoomMessage&) const = default;
};
struct JoinFailedMessage {
    bool WasCreate = false;
    std::string Message;
    bool operator==(const JoinFailedMessage&) const = default;
};
struct PlayerEnteredMessage {
    PlayerInfo Player;
    bool operator==(const PlayerEnteredMessage&) const = default;
};
struct PlayerLeftMessage {
    ActorNumber Actor = 0;
    bool operator==(const PlayerLeftMessage&) const = default;
};
struct MasterClientChangedMessage {
    ActorNumber Actor = 0;
    int LastSceneViewId = 0;
    bool operator==(const MasterClientChangedMessage&) const = default;
};
struct RoomPropertiesMessage {
    Hashtable Changed;
    bool IsOpen = true;
    bool IsVisible = true;
    bool operator==(const RoomPropertiesMessage&) const = default;
};
struct PlayerPropertiesMessage {
    ActorNumber Actor = 0;
    Hashtable Changed;
    bool operator==(const PlayerPropertiesMessage&) const = default;
};
struct EventMessage {
    uint8_t Code = 0;
    Value Content;
    ActorNumber Sender = 0;
    double ServerTime = 0.0;  // when the service took the event from its sender
    bool Replayed = false;    // from the room's cache, to a joiner
    bool SenderWasMaster = false;  // the sender was the room's master when it raised the event
    bool operator==(const EventMessage&) const = default;
};
struct LeftRoomMessage {
    bool operator==(const LeftRoomMessage&) const = default;
};
struct DisconnectedMessage {
    DisconnectCause Cause = DisconnectCause::None;
    bool operator==(const DisconnectedMessage&) const = default;
};
// A refused request, named for the log.
struct ErrorMessage {
    std::string Text;
    bool operator==(const ErrorMessage&) const = default;
};
// What changed in the lobby's room list since the last list or changes: rooms to drop (gone or
// hidden) and rooms to add or replace, whole, by name, applied in that order.
struct RoomListChangesMessage {
    std::vector<RoomInfo> Changed;
    std::vector<std::string> Removed;
    bool operator==(const RoomListChangesMessage&) const = default;
};

using Delivery = std::variant<ConnectedMessage, RoomListMessage, JoinedRoomMessage, JoinFailedMessage,
                              PlayerEnteredMessage, PlayerLeftMessage, MasterClientChangedMessage,
                              RoomPropertiesMessage, PlayerPropertiesMessage, EventMessage, LeftRoomMessage,
                              DisconnectedMessage, ErrorMessage, RoomListChangesMessage>;

}  // namespace net
