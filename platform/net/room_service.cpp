#include "platform/net/room_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/net/internal_events.h"

namespace net {

struct RoomService::Session {
    SessionId Id = 0;
    std::string Lobby;  // application id and version: sessions of other lobbies never meet
    std::string UserId;
    std::string NickName;
    std::string RoomName;  // empty while in the lobby
    ActorNumber Actor = 0;
};

struct RoomService::Member {
    SessionId Session = 0;
    PlayerInfo Info;
};

struct CachedEvent {
    uint8_t Code = 0;
    Value Content;
    ActorNumber Sender = 0;
    bool Global = false;  // stays when its sender leaves
    double ServerTime = 0.0;
};

struct RoomService::Room {
    std::string Lobby;
    std::string Name;
    RoomOptions Options;
    std::vector<Member> Members;  // in actor order
    ActorNumber Master = 0;
    ActorNumber NextActor = 1;
    std::vector<CachedEvent> Cache;
    std::vector<std::pair<int, ActorNumber>> Views;  // instantiated view id, owner (0: the room)
    int LastSceneViewId = 0;
    double EmptySince = -1.0;
};

namespace {

// The filter of a cache removal matches a cached content when every key it names holds an equal
// value there (or, for content that is not a table, when both are equal); no filter matches all.
bool MatchesFilter(const Value& content, const Value& filter) {
    if (filter.IsNull()) return true;
    const Hashtable* f = filter.Get<Hashtable>();
    const Hashtable* c = content.Get<Hashtable>();
    if (f == nullptr || c == nullptr) return content == filter;
    for (const auto& [key, value] : *f) {
        const Value* held = c->Find(key);
        if (held == nullptr || !(*held == value)) return false;
    }
    return true;
}

// Every view-bearing content of the package names its view under the same key.
int ViewIdIn(const Value& content) { return ReadDestroyContent(content).value_or(0); }

}  // namespace

RoomService::RoomService(RoomServiceSink& sink, Clock clock, Settings settings)
    : m_sink(sink), m_clock(std::move(clock)), m_start(m_clock()), m_settings(std::move(settings)) {}

RoomService::~RoomService() = default;

double RoomService::Time() const { return m_clock() - m_start; }

RoomService::Session* RoomService::FindSession(SessionId id) {
    for (auto& s : m_sessions)
        if (s->Id == id) return s.get();
    return nullptr;
}

RoomService::Room* RoomService::FindRoom(const std::string& lobby, const std::string& name) {
    for (auto& r : m_rooms)
        if (r->Lobby == lobby && r->Name == name) return r.get();
    return nullptr;
}

RoomService::Room* RoomService::RoomOf(const Session& s) {
    return s.RoomName.empty() ? nullptr : FindRoom(s.Lobby, s.RoomName);
}

RoomService::Member* RoomService::FindMember(Room& room, ActorNumber actor) {
    for (Member& m : room.Members)
        if (m.Info.Actor == actor) return &m;
    return nullptr;
}

size_t RoomService::CachedEventCount(const std::string& appId, const std::string& appVersion,
                                     const std::string& room) const {
    for (const auto& r : m_rooms)
        if (r->Lobby == appId + '\n' + appVersion && r->Name == room) return r->Cache.size();
    return 0;
}

void RoomService::Refuse(SessionId id, std::string text) { m_sink.Deliver(id, ErrorMessage{std::move(text)}); }

void RoomService::Handle(SessionId id, Request request) {
    if (auto* connect = std::get_if<ConnectRequest>(&request)) {
        Connect(id, *connect);
        return;
    }
    Session* s = FindSession(id);
    if (s == nullptr) {
        Refuse(id, "not connected");
        return;
    }
    if (std::holds_alternative<DisconnectRequest>(request)) {
        Drop(id);
        m_sink.Deliver(id, DisconnectedMessage{DisconnectCause::DisconnectByClientLogic});
        return;
    }
    const bool inRoom = RoomOf(*s) != nullptr;
    const bool roomOnly = !std::holds_alternative<CreateRoomRequest>(request) &&
                          !std::holds_alternative<JoinRoomRequest>(request) &&
                          !std::holds_alternative<JoinRandomRoomRequest>(request);
    if (roomOnly != inRoom) {
        Refuse(id, inRoom ? "already in a room" : "not in a room");
        if (!roomOnly) m_sink.Deliver(id, JoinFailedMessage{std::holds_alternative<CreateRoomRequest>(request), "already in a room"});
        return;
    }
    std::visit(
        [&](auto& r) {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, CreateRoomRequest>) Create(*s, std::move(r));
            else if constexpr (std::is_same_v<T, JoinRoomRequest>) Join(*s, r.Name, std::move(r.PlayerProperties));
            else if constexpr (std::is_same_v<T, JoinRandomRoomRequest>) JoinRandom(*s, r);
            else if constexpr (std::is_same_v<T, LeaveRoomRequest>) {
                Leave(*s);
                m_sink.Deliver(s->Id, LeftRoomMessage{});
                SendRoomListTo(*s);
            }
            else if constexpr (std::is_same_v<T, SetRoomPropertiesRequest>) SetRoomProperties(*s, r.Properties);
            else if constexpr (std::is_same_v<T, SetRoomStateRequest>) SetRoomState(*s, r);
            else if constexpr (std::is_same_v<T, SetPlayerPropertiesRequest>) SetPlayerProperties(*s, r);
            else if constexpr (std::is_same_v<T, RaiseEventRequest>) Raise(*s, std::move(r));
            else if constexpr (std::is_same_v<T, SetMasterClientRequest>) SetMaster(*s, r.Actor);
            else if constexpr (std::is_same_v<T, CloseConnectionRequest>) CloseConnection(*s, r.Actor);
            else if constexpr (std::is_same_v<T, ClaimSceneViewIdRequest>) ClaimSceneViewId(*s, r.ViewId);
        },
        request);
}

void RoomService::Connect(SessionId id, const ConnectRequest& r) {
    if (FindSession(id) != nullptr) {
        Refuse(id, "already connected");
        return;
    }
    if (r.AppId.empty()) {
        m_sink.Deliver(id, DisconnectedMessage{DisconnectCause::InvalidAppId});
        return;
    }
    auto session = std::make_unique<Session>();
    session->Id = id;
    session->Lobby = r.AppId + '\n' + r.AppVersion;
    session->UserId = r.UserId;
    session->NickName = r.NickName;
    Session& s = *session;
    m_sessions.push_back(std::move(session));
    m_sink.Deliver(id, ConnectedMessage{m_settings.Regions});
    SendRoomListTo(s);
}

void RoomService::Drop(SessionId id) {
    Session* s = FindSession(id);
    if (s == nullptr) return;
    if (RoomOf(*s) != nullptr) Leave(*s);
    std::erase_if(m_sessions, [id](const auto& p) { return p->Id == id; });
}

void RoomService::Create(Session& s, CreateRoomRequest r) {
    std::string name = r.Name;
    if (name.empty()) {
        do name = fmt::format("room-{0}", ++m_roomCounter);
        while (FindRoom(s.Lobby, name) != nullptr);
    } else if (FindRoom(s.Lobby, name) != nullptr) {
        m_sink.Deliver(s.Id, JoinFailedMessage{true, "a room with this name exists"});
        return;
    }
    if (m_settings.MaxRooms > 0 && m_rooms.size() >= m_settings.MaxRooms) {
        m_sink.Deliver(s.Id, JoinFailedMessage{true, "the service holds too many rooms"});
        return;
    }
    auto room = std::make_unique<Room>();
    room->Lobby = s.Lobby;
    room->Name = std::move(name);
    room->Options = std::move(r.Options);
    const int maxPlayers = m_settings.MaxPlayersPerRoom;
    if (maxPlayers > 0 && (room->Options.MaxPlayers <= 0 || room->Options.MaxPlayers > maxPlayers))
        room->Options.MaxPlayers = maxPlayers;
    if (m_settings.MaxEmptyRoomTtl > 0)
        room->Options.EmptyRoomTtl = std::min(room->Options.EmptyRoomTtl, m_settings.MaxEmptyRoomTtl);
    if (room->Options.DeleteNullProperties) {
        Hashtable kept;
        for (const auto& [key, value] : room->Options.CustomRoomProperties)
            if (!value.IsNull()) kept.Set(key, value);
        room->Options.CustomRoomProperties = std::move(kept);
    }
    Room& created = *room;
    m_rooms.push_back(std::move(room));
    Enter(s, created, std::move(r.PlayerProperties), true);
}

void RoomService::Join(Session& s, const std::string& name, Hashtable playerProperties) {
    Room* room = FindRoom(s.Lobby, name);
    const char* refusal = nullptr;
    if (room == nullptr) refusal = "the room does not exist";
    else if (!room->Options.IsOpen) refusal = "the room is closed";
    else if (room->Options.MaxPlayers > 0 && static_cast<int>(room->Members.size()) >= room->Options.MaxPlayers)
        refusal = "the room is full";
    if (refusal != nullptr) {
        m_sink.Deliver(s.Id, JoinFailedMessage{false, refusal});
        return;
    }
    Enter(s, *room, std::move(playerProperties), false);
}

void RoomService::JoinRandom(Session& s, const JoinRandomRoomRequest& r) {
    for (auto& room : m_rooms) {
        const RoomOptions& o = room->Options;
        if (room->Lobby != s.Lobby || !o.IsOpen || !o.IsVisible) continue;
        if (o.MaxPlayers > 0 && static_cast<int>(room->Members.size()) >= o.MaxPlayers) continue;
        if (r.MaxPlayers > 0 && o.MaxPlayers != r.MaxPlayers) continue;
        bool matches = true;
        for (const auto& [key, value] : r.ExpectedProperties) {
            const bool visible = std::ranges::find(o.CustomRoomPropertiesForLobby, key) != o.CustomRoomPropertiesForLobby.end();
            const Value* held = o.CustomRoomProperties.Find(key);
            if (!visible || held == nullptr || !(*held == value)) matches = false;
        }
        if (matches) {
            Enter(s, *room, r.PlayerProperties, false);
            return;
        }
    }
    m_sink.Deliver(s.Id, JoinFailedMessage{false, "no open room matches"});
}

void RoomService::Enter(Session& s, Room& room, Hashtable playerProperties, bool created) {
    Member member;
    member.Session = s.Id;
    member.Info.Actor = room.NextActor++;
    member.Info.UserId = s.UserId;
    member.Info.NickName = s.NickName;
    for (const auto& [key, value] : playerProperties)
        if (!value.IsNull()) member.Info.Properties.Set(key, value);
    if (room.Members.empty()) room.Master = member.Info.Actor;
    room.EmptySince = -1.0;
    s.RoomName = room.Name;
    s.Actor = member.Info.Actor;
    const PlayerInfo entered = member.Info;
    room.Members.push_back(std::move(member));

    JoinedRoomMessage joined;
    joined.Created = created;
    joined.Name = room.Name;
    joined.Options = room.Options;
    for (const Member& m : room.Members) joined.Players.push_back(m.Info);
    joined.LocalActor = s.Actor;
    joined.MasterClient = room.Master;
    joined.LastSceneViewId = room.LastSceneViewId;
    m_sink.Deliver(s.Id, std::move(joined));
    // The cache reaches the joiner before anything that happens after its join.
    for (const CachedEvent& e : room.Cache)
        m_sink.Deliver(s.Id, EventMessage{e.Code, e.Content, e.Sender, e.ServerTime});
    BroadcastRoom(room, PlayerEnteredMessage{entered}, s.Actor);
    SendRoomList(room.Lobby);
}

void RoomService::Leave(Session& s) {
    Room* room = RoomOf(s);
    if (room == nullptr) return;
    const ActorNumber actor = s.Actor;
    std::erase_if(room->Members, [actor](const Member& m) { return m.Info.Actor == actor; });
    std::erase_if(room->Cache, [actor](const CachedEvent& e) { return e.Sender == actor && !e.Global; });
    std::erase_if(room->Views, [actor](const auto& v) { return v.second == actor; });
    s.RoomName.clear();
    s.Actor = 0;
    BroadcastRoom(*room, PlayerLeftMessage{actor});
    if (room->Members.empty()) {
        room->Master = 0;
        room->EmptySince = Time();
        if (room->Options.EmptyRoomTtl <= 0) {
            const std::string lobby = room->Lobby;
            std::erase_if(m_rooms, [room](const auto& r) { return r.get() == room; });
            SendRoomList(lobby);
            return;
        }
    } else if (room->Master == actor) {
        room->Master = room->Members.front().Info.Actor;  // the lowest actor number that remains
        BroadcastRoom(*room, MasterClientChangedMessage{room->Master, room->LastSceneViewId});
    }
    SendRoomList(room->Lobby);
}

void RoomService::Update() {
    const double now = Time();
    std::vector<std::string> lobbies;
    std::erase_if(m_rooms, [&](const auto& r) {
        const bool expired = r->Members.empty() && r->EmptySince >= 0.0 &&
                             now - r->EmptySince >= r->Options.EmptyRoomTtl / 1000.0;
        if (expired) lobbies.push_back(r->Lobby);
        return expired;
    });
    for (const std::string& lobby : lobbies) SendRoomList(lobby);
}

bool RoomService::WithinPropertyBound(SessionId id, const Hashtable& held, const Hashtable& changed) {
    if (m_settings.MaxProperties == 0) return true;
    size_t size = held.Size();
    for (const auto& [key, value] : changed)
        if (!value.IsNull() && !held.Contains(key)) ++size;
    if (size <= m_settings.MaxProperties) return true;
    Refuse(id, fmt::format("more than {0} custom properties refused", m_settings.MaxProperties));
    return false;
}

void RoomService::SetRoomProperties(Session& s, const Hashtable& properties) {
    Room& room = *RoomOf(s);
    if (!WithinPropertyBound(s.Id, room.Options.CustomRoomProperties, properties)) return;
    bool lobbyChanged = false;
    for (const auto& [key, value] : properties) {
        if (value.IsNull() && room.Options.DeleteNullProperties) room.Options.CustomRoomProperties.Remove(key);
        else room.Options.CustomRoomProperties.Set(key, value);
        const auto& lobbyKeys = room.Options.CustomRoomPropertiesForLobby;
        lobbyChanged = lobbyChanged || std::ranges::find(lobbyKeys, key) != lobbyKeys.end();
    }
    BroadcastRoom(room, RoomPropertiesMessage{properties, room.Options.IsOpen, room.Options.IsVisible});
    if (lobbyChanged) SendRoomList(room.Lobby);
}

void RoomService::SetRoomState(Session& s, const SetRoomStateRequest& r) {
    Room& room = *RoomOf(s);
    room.Options.IsOpen = r.IsOpen;
    room.Options.IsVisible = r.IsVisible;
    BroadcastRoom(room, RoomPropertiesMessage{{}, r.IsOpen, r.IsVisible});
    SendRoomList(room.Lobby);
}

void RoomService::SetPlayerProperties(Session& s, const SetPlayerPropertiesRequest& r) {
    Room& room = *RoomOf(s);
    if (r.Actor != s.Actor) {
        Refuse(s.Id, fmt::format("player {0} may not write the properties of player {1}", s.Actor, r.Actor));
        return;
    }
    Member* member = FindMember(room, s.Actor);
    if (!WithinPropertyBound(s.Id, member->Info.Properties, r.Properties)) return;
    for (const auto& [key, value] : r.Properties) {
        if (value.IsNull() && room.Options.DeleteNullProperties) member->Info.Properties.Remove(key);
        else member->Info.Properties.Set(key, value);
    }
    BroadcastRoom(room, PlayerPropertiesMessage{s.Actor, r.Properties});
}

bool RoomService::CheckViewRules(Session& s, Room& room, uint8_t code, const Value& content) {
    const int viewId = ViewIdIn(content);
    const ActorNumber claimed = ViewIdOwner(viewId);
    if (code == kInstantiateEventCode) {
        if (viewId <= 0 || (claimed == 0 ? room.Master != s.Actor : claimed != s.Actor)) {
            Refuse(s.Id, fmt::format("player {0} may not create view {1}", s.Actor, viewId));
            return false;
        }
        if (m_settings.MaxCachedEvents > 0 && room.Views.size() >= m_settings.MaxCachedEvents) {
            Refuse(s.Id, "the room holds too many views");
            return false;
        }
        room.Views.emplace_back(viewId, claimed);
        return true;
    }
    auto view = std::ranges::find(room.Views, viewId, &std::pair<int, ActorNumber>::first);
    if (view != room.Views.end()) {
        const ActorNumber owner = view->second;
        if (owner == 0 ? room.Master != s.Actor : owner != s.Actor) {
            Refuse(s.Id, fmt::format("player {0} may not destroy view {1}", s.Actor, viewId));
            return false;
        }
        room.Views.erase(view);
    }
    // The view's creation and its buffered calls go from the cache with it.
    std::erase_if(room.Cache, [viewId](const CachedEvent& e) {
        return (e.Code == kInstantiateEventCode || e.Code == kRpcEventCode) && ViewIdIn(e.Content) == viewId;
    });
    return true;
}

void RoomService::Raise(Session& s, RaiseEventRequest r) {
    Room& room = *RoomOf(s);
    if (r.Options.CachingOption == EventCaching::RemoveFromRoomCache) {
        const auto& targets = r.Options.TargetActors;
        std::erase_if(room.Cache, [&](const CachedEvent& e) {
            const bool bySender = targets.empty() || std::ranges::find(targets, e.Sender) != targets.end();
            return e.Code == r.Code && bySender && MatchesFilter(e.Content, r.Content);
        });
        return;
    }
    const bool cached = m_settings.CacheEvents && r.Options.CachingOption != EventCaching::DoNotCache;
    if (cached && m_settings.MaxCachedEvents > 0 && room.Cache.size() >= m_settings.MaxCachedEvents) {
        Refuse(s.Id, fmt::format("the room cache is full; event {0} dropped", r.Code));
        return;
    }
    if ((r.Code == kInstantiateEventCode || r.Code == kDestroyEventCode) && !CheckViewRules(s, room, r.Code, r.Content))
        return;
    const double now = Time();
    if (cached) {
        room.Cache.push_back({r.Code, r.Content, s.Actor,
                              r.Options.CachingOption == EventCaching::AddToRoomCacheGlobal, now});
    }
    const EventMessage message{r.Code, std::move(r.Content), s.Actor, now};
    for (const Member& m : room.Members) {
        bool receives = false;
        if (!r.Options.TargetActors.empty())
            receives = std::ranges::find(r.Options.TargetActors, m.Info.Actor) != r.Options.TargetActors.end();
        else if (r.Options.Receivers == ReceiverGroup::All) receives = true;
        else if (r.Options.Receivers == ReceiverGroup::Others) receives = m.Info.Actor != s.Actor;
        else receives = m.Info.Actor == room.Master;
        if (receives) m_sink.Deliver(m.Session, message);
    }
}

void RoomService::SetMaster(Session& s, ActorNumber actor) {
    Room& room = *RoomOf(s);
    if (room.Master != s.Actor) {
        Refuse(s.Id, fmt::format("player {0} is not the master and may not switch it", s.Actor));
        return;
    }
    if (FindMember(room, actor) == nullptr) {
        Refuse(s.Id, fmt::format("player {0} is not in the room", actor));
        return;
    }
    if (actor == room.Master) return;
    room.Master = actor;
    BroadcastRoom(room, MasterClientChangedMessage{actor, room.LastSceneViewId});
}

void RoomService::CloseConnection(Session& s, ActorNumber actor) {
    Room& room = *RoomOf(s);
    if (room.Master != s.Actor || actor == s.Actor) {
        Refuse(s.Id, fmt::format("player {0} may not close the connection of player {1}", s.Actor, actor));
        return;
    }
    Member* target = FindMember(room, actor);
    if (target == nullptr) {
        Refuse(s.Id, fmt::format("player {0} is not in the room", actor));
        return;
    }
    const SessionId closed = target->Session;
    Drop(closed);
    m_sink.Deliver(closed, DisconnectedMessage{DisconnectCause::ClosedByMaster});
}

void RoomService::ClaimSceneViewId(Session& s, int viewId) {
    Room& room = *RoomOf(s);
    if (room.Master != s.Actor || viewId <= room.LastSceneViewId || ViewIdOwner(viewId) != 0) {
        Refuse(s.Id, fmt::format("player {0} may not hand out room view id {1}", s.Actor, viewId));
        return;
    }
    room.LastSceneViewId = viewId;
}

void RoomService::BroadcastRoom(Room& room, const Delivery& delivery, ActorNumber except) {
    for (const Member& m : room.Members)
        if (m.Info.Actor != except) m_sink.Deliver(m.Session, delivery);
}

void RoomService::SendRoomListTo(Session& s) {
    RoomListMessage list;
    for (const auto& room : m_rooms) {
        if (room->Lobby != s.Lobby || !room->Options.IsVisible) continue;
        RoomInfo info;
        info.Name = room->Name;
        info.PlayerCount = static_cast<int>(room->Members.size());
        info.MaxPlayers = room->Options.MaxPlayers;
        info.IsOpen = room->Options.IsOpen;
        info.IsVisible = room->Options.IsVisible;
        for (const std::string& key : room->Options.CustomRoomPropertiesForLobby)
            if (const Value* v = room->Options.CustomRoomProperties.Find(key)) info.CustomProperties.Set(key, *v);
        list.Rooms.push_back(std::move(info));
    }
    m_sink.Deliver(s.Id, std::move(list));
}

void RoomService::SendRoomList(const std::string& lobby) {
    for (auto& s : m_sessions)
        if (s->Lobby == lobby && s->RoomName.empty()) SendRoomListTo(*s);
}

}  // namespace net
