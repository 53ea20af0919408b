/*
 * Turns the game's calls into backend requests, and the backend's answers into state changes and
 * callbacks. A request such as JoinRoom checks the client state, moves it on, sends and returns;
 * its outcome comes later, when Service takes the deliveries and Handle updates the state and
 * notifies the targets. Offline mode follows the same path with a backend inside the process.
 * Disconnects the client makes itself are queued as deliveries too.
 */
#include "platform/net/network.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/frame_services.h"
#include "platform/engine/time.h"
#include "platform/net/network_state.h"
#include "platform/net/spare_buffers.h"

namespace net {

using engine::Debug;

std::unique_ptr<Network::Data> Network::s_data;

namespace {

// Merges by key. With {a: 1, b: 2} held and {a: null, c: 3} changed, deleteNulls gives {b: 2, c:
// 3}; without it the key stays, as {a: null, b: 2, c: 3}.
void Apply(Hashtable& target, const Hashtable& changed, bool deleteNulls) {
    for (const auto& [key, value] : changed) {
        if (value.IsNull() && deleteNulls) target.Remove(key);
        else target.Set(key, value);
    }
}

// The request's own copy, in storage a handled message gave back.
Hashtable SpareCopy(const Hashtable& properties) {
    Hashtable copy = SpareBuffers<Hashtable>::Take();
    copy = properties;
    return copy;
}

// Once a backend can be in use, the frame loop moves it on.
void PumpEveryFrame() { engine::FrameServices::Register(&Network::Service); }

// Removals go first, so a name in both lists ends up present. A known room is overwritten in
// place, an unknown one appended: [A, B] with A removed and B and C changed becomes [B, C].
void Apply(std::vector<RoomInfo>& list, RoomListChangesMessage& changes) {
    for (const std::string& name : changes.Removed) std::erase_if(list, [&name](const RoomInfo& r) { return r.Name == name; });
    for (RoomInfo& room : changes.Changed) {
        auto held = std::ranges::find(list, room.Name, &RoomInfo::Name);
        if (held != list.end()) *held = std::move(room);
        else list.push_back(std::move(room));
    }
}

}  // namespace

// ClearRoom leaves 0 as the local actor number, so 0 must not match even a room whose master id is
// 0.
bool Player::IsMasterClient() const {
    const Room* room = Network::CurrentRoom();
    return room != nullptr && ActorNumber != 0 && room->MasterClientId == ActorNumber;
}

Network::Data& Network::S() {
    if (!s_data) {
        s_data = std::make_unique<Data>();
        s_data->local.IsLocal = true;
        s_data->inbox.reserve(Data::kReservedDeliveries);
        s_data->processing.reserve(Data::kReservedDeliveries);
    }
    return *s_data;
}

// Pointers and references got from the accessors end here. The external backend is a plain pointer
// and is not deleted.
void Network::Reset() { s_data.reset(); }

// Null online until SetBackend has given one. Room requests use the result unchecked because they
// need a state reached with a backend in place, so it must stay set while connected.
Backend* Network::ActiveBackend() {
    Data& s = S();
    return s.offline ? s.offlineBackend.get() : s.external;
}

void Network::SetAppId(std::string appId) { S().appId = std::move(appId); }
const std::string& Network::AppId() { return S().appId; }
// The id and nickname sit on the local player and travel in the ConnectRequest, so they must be
// set before Connect or SetOfflineMode(true).
void Network::SetAuthUserId(std::string userId) { S().local.UserId = std::move(userId); }
void Network::SetNickName(std::string nickName) { S().local.NickName = std::move(nickName); }
void Network::SetBackend(Backend* backend) {
    PumpEveryFrame();
    S().external = backend;
}
bool Network::HasBackend() { return S().external != nullptr; }
bool Network::OfflineMode() { return S().offline; }

void Network::SetOfflineRegions(std::vector<Region> regions) {
    Data& s = S();
    s.offlineRegions = std::move(regions);
    if (s.offline) s.regions = s.offlineRegions;
}

void Network::SetSerializationRate(int perSecond) {
    if (perSecond <= 0) {
        Debug::LogError(fmt::format("Network: serialization rate {0} refused", perSecond));
        return;
    }
    S().serializationRate = perSecond;
}

void Network::SetOfflineMode(bool offline) {
    Data& s = S();
    // Offline after an offline disconnect starts a fresh offline connection.
    if (s.offline == offline && (!offline || s.state != ClientState::Disconnected)) return;
    // Only the step from online to offline needs a closed connection. Going back online drops the
    // offline room right here, without OnLeftRoom or OnDisconnected.
    if (offline && !s.offline && s.state != ClientState::Disconnected) {
        Debug::LogError("Network: offline mode cannot start while connected");
        return;
    }
    ClearRoom();
    s.offline = offline;
    s.state = ClientState::Disconnected;
    s.inbox.clear();
    PumpEveryFrame();
    if (!offline) {
        s.offlineBackend.reset();
        return;
    }
    s.offlineBackend = std::make_unique<OfflineBackend>([] { return double(engine::Time::realtimeSinceStartup()); });
    // Offline the client is connected at once and quietly: no lobby, no room list to act on.
    s.offlineBackend->Send(ConnectRequest{"offline", "offline", s.local.UserId, s.local.NickName});
    // The answers are taken and thrown away so that no Service call reports them; the state and
    // regions that handling a ConnectedMessage would set are filled in below.
    s.offlineBackend->Receive(s.inbox);
    s.inbox.clear();
    s.state = ClientState::Connected;
    s.regions = s.offlineRegions;
}

bool Network::Connect(const std::string& appVersion) {
    Data& s = S();
    if (s.offline) {
        Debug::LogWarning("Network: Connect ignored in offline mode");
        return false;
    }
    if (s.state != ClientState::Disconnected) {
        Debug::LogWarning("Network: Connect ignored, already connected or connecting");
        return false;
    }
    PumpEveryFrame();
    s.state = ClientState::Connecting;
    if (s.external == nullptr) {
        // Queued rather than reported here, so the callback comes from Service like any other. The
        // state is still Connecting then, which makes Handle choose OnFailedToConnect.
        s.localDeliveries.push_back(DisconnectedMessage{DisconnectCause::ServiceUnavailable});
        return true;
    }
    s.external->Send(ConnectRequest{s.appId, appVersion, s.local.UserId, s.local.NickName});
    return true;
}

// The state does not change here. It becomes Disconnected when Service handles the
// DisconnectedMessage, so until then the room and its players are still there.
void Network::Disconnect() {
    Data& s = S();
    if (s.state == ClientState::Disconnected) return;
    // Offline the connection ends here, leaving the offline room, as a service's would.
    if (s.offline) {
        s.localDeliveries.push_back(DisconnectedMessage{DisconnectCause::DisconnectByClientLogic});
        return;
    }
    if (Backend* backend = ActiveBackend()) backend->Send(DisconnectRequest{});
}

ClientState Network::State() { return S().state; }
bool Network::IsConnected() {
    const ClientState st = S().state;
    return st != ClientState::Disconnected && st != ClientState::Connecting;
}
bool Network::InLobby() { return S().state == ClientState::Connected && !S().offline; }
// Goes by the room object, not the state, so it stays true while Leaving until the LeftRoomMessage
// is handled.
bool Network::InRoom() { return S().room != nullptr; }
bool Network::IsJoining() { return S().state == ClientState::Joining; }
const std::vector<Region>& Network::Regions() { return S().regions; }
const std::vector<RoomInfo>& Network::RoomList() { return S().roomList; }
Room* Network::CurrentRoom() { return S().room.get(); }
Player& Network::LocalPlayer() { return S().local; }

int Network::RoundTripTime() {
    Backend* backend = ActiveBackend();
    return backend != nullptr ? backend->RoundTripTime() : 0;
}

double Network::Time() {
    Backend* backend = ActiveBackend();
    return backend != nullptr ? backend->ServiceTime() : 0.0;
}

bool Network::PingRegion(const std::string& code) {
    Data& s = S();
    if (!IsConnected() || s.ping) return false;
    for (const Region& r : s.regions) {
        if (r.Code == code) {
            // The ping counts as done one round trip from now: at 12.0 s with 80 ms that is 12.08,
            // and the first Service call from then on ends it.
            s.ping = Data::Ping{code, Time() + RoundTripTime() / 1000.0};
            return true;
        }
    }
    Debug::LogError(fmt::format("Network: no region \"{0}\" to ping", code));
    return false;
}

bool Network::IsPinging() { return S().ping.has_value(); }

bool Network::CreateRoom(const std::string& name, const RoomOptions& options) {
    Data& s = S();
    // Offline there is no connection to lose: a room asked for after a disconnect connects afresh.
    if (s.offline && s.state == ClientState::Disconnected) SetOfflineMode(true);
    if (s.state != ClientState::Connected) {
        Debug::LogError("Network: CreateRoom needs a connection outside any room");
        return false;
    }
    // Makes a second create or join fail until the answer comes; a JoinFailedMessage puts the
    // state back to Connected.
    s.state = ClientState::Joining;
    ActiveBackend()->Send(CreateRoomRequest{name, options, s.local.CustomProperties});
    return true;
}

bool Network::JoinRoom(const std::string& name) {
    Data& s = S();
    if (s.state != ClientState::Connected || name.empty()) {
        Debug::LogError("Network: JoinRoom needs a room name and a connection outside any room");
        return false;
    }
    s.state = ClientState::Joining;
    ActiveBackend()->Send(JoinRoomRequest{name, s.local.CustomProperties});
    return true;
}

bool Network::JoinRandomRoom(const Hashtable& expectedProperties, int maxPlayers) {
    Data& s = S();
    if (s.state != ClientState::Connected) {
        Debug::LogError("Network: JoinRandomRoom needs a connection outside any room");
        return false;
    }
    s.state = ClientState::Joining;
    ActiveBackend()->Send(JoinRandomRoomRequest{expectedProperties, maxPlayers, s.local.CustomProperties});
    return true;
}

bool Network::LeaveRoom() {
    Data& s = S();
    if (!InRoom() || s.state == ClientState::Leaving) return false;
    s.state = ClientState::Leaving;
    ActiveBackend()->Send(LeaveRoomRequest{});
    return true;
}

// The change shows locally at once, without a callback; OnRoomPropertiesChanged comes from a
// RoomPropertiesMessage. Merging the same change a second time gives the same result.
void Network::SetRoomProperties(const Hashtable& properties) {
    Data& s = S();
    if (!InRoom()) {
        Debug::LogError("Network: room properties can only be set in a room");
        return;
    }
    Apply(s.room->CustomProperties, properties, s.deleteNullProperties);
    ActiveBackend()->Send(SetRoomPropertiesRequest{SpareCopy(properties)});
}

// The request carries both flags, so the one not being changed is sent with its present value;
// otherwise it would be overwritten.
void Network::SetRoomOpen(bool open) {
    if (!InRoom()) return;
    S().room->IsOpen = open;
    ActiveBackend()->Send(SetRoomStateRequest{open, S().room->IsVisible});
}

void Network::SetRoomVisible(bool visible) {
    if (!InRoom()) return;
    S().room->IsVisible = visible;
    ActiveBackend()->Send(SetRoomStateRequest{S().room->IsOpen, visible});
}

// Outside a room nothing is sent: the properties wait on the local player and go along with the
// next create or join request.
void Network::SetPlayerProperties(const Hashtable& properties) {
    Data& s = S();
    Apply(s.local.CustomProperties, properties, s.deleteNullProperties);
    if (InRoom()) ActiveBackend()->Send(SetPlayerPropertiesRequest{s.local.ActorNumber, SpareCopy(properties)});
}

Player* Network::FindPlayer(ActorNumber actor) { return InRoom() ? S().room->FindPlayer(actor) : nullptr; }
bool Network::IsMasterClient() { return S().local.IsMasterClient(); }
Player* Network::MasterClient() { return InRoom() ? S().room->FindPlayer(S().room->MasterClientId) : nullptr; }

// Only asks. MasterClientId changes when the MasterClientChangedMessage is handled, so this client
// still counts as master until then.
bool Network::SetMasterClient(ActorNumber actor) {
    if (!IsMasterClient() || FindPlayer(actor) == nullptr) {
        Debug::LogError(fmt::format("Network: only the master can hand the master role to a player of the room ({0})", actor));
        return false;
    }
    ActiveBackend()->Send(SetMasterClientRequest{actor});
    return true;
}

bool Network::CloseConnection(ActorNumber actor) {
    if (!IsMasterClient() || actor == S().local.ActorNumber || FindPlayer(actor) == nullptr) {
        Debug::LogError(fmt::format("Network: only the master can close another player's connection ({0})", actor));
        return false;
    }
    ActiveBackend()->Send(CloseConnectionRequest{actor});
    return true;
}

bool Network::RaiseEvent(uint8_t code, Value content, RaiseEventOptions options, bool reliable) {
    if (!InRoom()) {
        Debug::LogError(fmt::format("Network: event {0} raised outside a room", code));
        return false;
    }
    // Codes from this one up belong to the package's own events; a game event using one could be
    // taken for one of those.
    if (code >= kFirstInternalEventCode) {
        Debug::LogError(fmt::format("Network: event code {0} is reserved", code));
        return false;
    }
    ActiveBackend()->Send(RaiseEventRequest{code, std::move(content), std::move(options), reliable});
    return true;
}

void Network::AddCallbackTarget(NetCallbacks* target) {
    auto& targets = S().targets;
    if (target != nullptr && std::ranges::find(targets, target) == targets.end()) targets.push_back(target);
}

void Network::RemoveCallbackTarget(NetCallbacks* target) {
    Data& s = S();
    auto it = std::ranges::find(s.targets, target);
    if (it == s.targets.end()) return;
    // Erasing during a walk would shift later targets: if A in [A, B, C] removes itself, B moves
    // to index 0 and the walk goes on with C. A null keeps the indices, and Notify erases the
    // holes when the outermost walk ends.
    if (s.notifying > 0) *it = nullptr;
    else s.targets.erase(it);
}

void Network::ClearCallbackTargets() {
    Data& s = S();
    if (s.notifying > 0) std::ranges::fill(s.targets, nullptr);
    else s.targets.clear();
}

void Network::Service() {
    Data& s = S();
    if (Backend* backend = ActiveBackend()) backend->Receive(s.inbox);
    for (Delivery& d : s.localDeliveries) s.inbox.push_back(std::move(d));
    s.localDeliveries.clear();
    // Callbacks may call CreateRoom or SetOfflineMode, which can fill and clear the inbox; a
    // separate list keeps that away from the messages being walked.
    std::swap(s.inbox, s.processing);
    for (Delivery& d : s.processing) {
        Handle(d);
        // Only after Handle returns, because callbacks such as OnRoomPropertiesChanged get
        // references into the message and must copy what they keep.
        GiveBackBuffers(d);
    }
    s.processing.clear();
    // Checked after the messages, since a DisconnectedMessage cancels the ping. If the region is
    // no longer in the list, the ping just ends.
    if (s.ping && Time() >= s.ping->doneAt) {
        for (Region& r : s.regions)
            if (r.Code == s.ping->code && !s.offline) r.Ping = RoundTripTime();
        s.ping.reset();
    }
    SendObservedStreams();
}

void Network::EnterRoom(JoinedRoomMessage& m) {
    Data& s = S();
    auto room = std::make_unique<Room>();
    room->Name = m.Name;
    room->IsOpen = m.Options.IsOpen;
    room->IsVisible = m.Options.IsVisible;
    room->MaxPlayers = m.Options.MaxPlayers;
    room->CustomProperties = std::move(m.Options.CustomRoomProperties);
    room->PropertiesListedInLobby = std::move(m.Options.CustomRoomPropertiesForLobby);
    room->MasterClientId = m.MasterClient;
    s.deleteNullProperties = m.Options.DeleteNullProperties;
    s.local.ActorNumber = m.LocalActor;
    for (PlayerInfo& info : m.Players) {
        if (info.Actor == m.LocalActor) {
            // The properties in the message replace the held ones. The room gets only a pointer to
            // the local player, which lives in Data and outlasts rooms.
            s.local.CustomProperties = std::move(info.Properties);
            room->AddLocal(&s.local);
            continue;
        }
        auto player = std::make_unique<Player>();
        player->ActorNumber = info.Actor;
        player->UserId = std::move(info.UserId);
        player->NickName = std::move(info.NickName);
        player->CustomProperties = std::move(info.Properties);
        room->Add(std::move(player));
    }
    s.room = std::move(room);
    // Own view ids start over in each room, but room-owned ids go on from the room's count, so
    // that a later master does not hand out ones already used.
    s.lastViewId = 0;
    s.lastSceneViewId = m.LastSceneViewId;
    s.state = ClientState::Joined;
}

// Does nothing without a room. Views go first, while the room and its players still exist;
// resetting the actor number then stops the local player from counting as master.
void Network::ClearRoom() {
    Data& s = S();
    if (!s.room) return;
    DestroyViewsOf(0, true);
    s.room.reset();
    s.local.ActorNumber = 0;
}

// State is updated before targets are notified, so callbacks see the new state; a leaving player
// is the exception. A return inside the visitor ends only this message.
void Network::Handle(Delivery& delivery) {
    Data& s = S();
    std::visit(
        [&s](auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, ConnectedMessage>) {
                s.regions = std::move(m.Regions);
                s.state = ClientState::Connected;
                s.Notify([](NetCallbacks& t) { t.OnConnected(); });
            } else if constexpr (std::is_same_v<T, RoomListMessage>) {
                s.roomList = std::move(m.Rooms);
                if (!s.offline) s.Notify([&s](NetCallbacks& t) { t.OnRoomListReceived(s.roomList); });
            } else if constexpr (std::is_same_v<T, RoomListChangesMessage>) {
                Apply(s.roomList, m);
                if (!s.offline) s.Notify([&s](NetCallbacks& t) { t.OnRoomListReceived(s.roomList); });
            } else if constexpr (std::is_same_v<T, JoinedRoomMessage>) {
                const bool created = m.Created;
                EnterRoom(m);
                if (created) s.Notify([](NetCallbacks& t) { t.OnCreatedRoom(); });
                s.Notify([](NetCallbacks& t) { t.OnJoinedRoom(); });
            } else if constexpr (std::is_same_v<T, JoinFailedMessage>) {
                // Only a pending join is undone; a state that has since moved on is left alone.
                if (s.state == ClientState::Joining) s.state = ClientState::Connected;
                if (m.WasCreate) s.Notify([&m](NetCallbacks& t) { t.OnCreateRoomFailed(m.Message); });
                else s.Notify([&m](NetCallbacks& t) { t.OnJoinRoomFailed(m.Message); });
            } else if constexpr (std::is_same_v<T, PlayerEnteredMessage>) {
                if (!s.room) return;
                auto player = std::make_unique<Player>();
                player->ActorNumber = m.Player.Actor;
                player->UserId = std::move(m.Player.UserId);
                player->NickName = std::move(m.Player.NickName);
                player->CustomProperties = std::move(m.Player.Properties);
                Player& entered = *player;
                s.room->Add(std::move(player));
                s.Notify([&entered](NetCallbacks& t) { t.OnPlayerEntered(entered); });
            } else if constexpr (std::is_same_v<T, PlayerLeftMessage>) {
                Player* left = s.room ? s.room->FindPlayer(m.Actor) : nullptr;
                // The local player's own exit comes as a LeftRoomMessage, and its object does not
                // belong to the room.
                if (left == nullptr || left->IsLocal) return;
                DestroyViewsOf(m.Actor, false);
                s.Notify([left](NetCallbacks& t) { t.OnPlayerLeft(*left); });
                // Removed last because OnPlayerLeft is handed this object. The room is tested
                // again, since callbacks ran in between.
                if (s.room) s.room->Remove(m.Actor);
            } else if constexpr (std::is_same_v<T, MasterClientChangedMessage>) {
                if (!s.room) return;
                s.room->MasterClientId = m.Actor;
                // The count never goes back: holding 7, a message with 5 leaves 7 and one with 9
                // makes it 9.
                s.lastSceneViewId = std::max(s.lastSceneViewId, m.LastSceneViewId);
                if (Player* master = s.room->FindPlayer(m.Actor))
                    s.Notify([master](NetCallbacks& t) { t.OnMasterClientSwitched(*master); });
            } else if constexpr (std::is_same_v<T, RoomPropertiesMessage>) {
                if (!s.room) return;
                s.room->IsOpen = m.IsOpen;
                s.room->IsVisible = m.IsVisible;
                // A message that only opens, closes, hides or shows the room ends here, without a
                // callback.
                if (m.Changed.Empty()) return;
                Apply(s.room->CustomProperties, m.Changed, s.deleteNullProperties);
                s.Notify([&m](NetCallbacks& t) { t.OnRoomPropertiesChanged(m.Changed); });
            } else if constexpr (std::is_same_v<T, PlayerPropertiesMessage>) {
                Player* player = s.room ? s.room->FindPlayer(m.Actor) : nullptr;
                if (player == nullptr) return;
                Apply(player->CustomProperties, m.Changed, s.deleteNullProperties);
                s.Notify([player, &m](NetCallbacks& t) { t.OnPlayerPropertiesChanged(*player, m.Changed); });
            } else if constexpr (std::is_same_v<T, EventMessage>) {
                if (s.room) HandleEvent(m);
            } else if constexpr (std::is_same_v<T, LeftRoomMessage>) {
                ClearRoom();
                s.state = ClientState::Connected;
                s.Notify([](NetCallbacks& t) { t.OnLeftRoom(); });
            } else if constexpr (std::is_same_v<T, DisconnectedMessage>) {
                const bool wasConnecting = s.state == ClientState::Connecting;
                ClearRoom();
                s.state = ClientState::Disconnected;
                s.roomList.clear();
                s.ping.reset();
                const DisconnectCause cause = m.Cause;
                // A failed attempt gives OnFailedToConnect alone. A connection that broke gives
                // OnConnectionFailed and then OnDisconnected, and one ended by the client gives
                // only OnDisconnected.
                if (wasConnecting) {
                    s.Notify([cause](NetCallbacks& t) { t.OnFailedToConnect(cause); });
                    return;
                }
                if (cause != DisconnectCause::DisconnectByClientLogic)
                    s.Notify([cause](NetCallbacks& t) { t.OnConnectionFailed(cause); });
                s.Notify([cause](NetCallbacks& t) { t.OnDisconnected(cause); });
            } else if constexpr (std::is_same_v<T, ErrorMessage>) {
                Debug::LogError(fmt::format("Network: the room service refused: {0}", m.Text));
            }
        },
        delivery);
}

}  // namespace net
