/*
 * Runs the rooms of all connected sessions: it takes one request at a time, changes the room state
 * and sends the results through `m_sink`. `Handle` refuses requests that don't fit the session's
 * state, so the handlers behind it can rely on `InRoom`. Joining and leaving pass through `Enter`
 * and `Leave`, which keep session, member list and master in step. Cached events are charged to
 * their room and to the whole service, and `Uncache` takes the charge back. Changed rooms are
 * noted by name and sent by `UpdateRoomLists`, so `Update` must be called regularly to send
 * held-back changes and remove expired rooms.
 */
#include "platform/net/room_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/net/internal_events.h"
#include "platform/net/spare_buffers.h"
#include "platform/net/value_codec.h"

namespace net {

// `InRoom` and `Actor` are set together by `Enter` and cleared together by `Leave`. The raw
// pointer stays good because a room is removed only when it has no members.
struct RoomService::Session {
    SessionId Id = 0;
    std::string Lobby;  // application id and version: sessions of other lobbies never meet
    std::string UserId;
    std::string NickName;
    Room* InRoom = nullptr;
    ActorNumber Actor = 0;
    bool Listed = false;  // has had the whole room list since it last entered the lobby
    bool CacheRefusalLogged = false;
};

struct RoomService::Member {
    SessionId Session = 0;
    PlayerInfo Info;
};

struct CachedEvent {
    uint8_t Code = 0;
    Value Content;
    ActorNumber Sender = 0;
    bool SenderWasMaster = false;  // when it raised the event
    bool Global = false;  // stays when its sender leaves
    double ServerTime = 0.0;
    size_t Bytes = 0;  // what the content is charged against the cache budgets
};

struct RoomService::Room {
    Lobby* Of = nullptr;
    std::string Name;
    RoomOptions Options;
    std::vector<Member> Members;  // in actor order
    ActorNumber Master = 0;
    // Only goes up, so a number isn't used twice in a room and appending a member keeps the list
    // in order.
    ActorNumber NextActor = 1;
    std::vector<CachedEvent> Cache;
    size_t CacheBytes = 0;
    std::vector<std::pair<int, ActorNumber>> Views;  // instantiated view id, owner (0: the room)
    int LastSceneViewId = 0;
    // Service time at which the last member left, or negative while someone is in the room.
    double EmptySince = -1.0;
};

struct RoomService::Lobby {
    std::string Key;
    std::vector<std::unique_ptr<Room>> Rooms;  // in creation order, the room list's order
    // Points into `Rooms`, so a room has to enter and leave both together.
    std::unordered_map<std::string, Room*> ByName;
    std::vector<std::string> Changed;  // rooms listed otherwise since the last update, by name
    double NextUpdate = 0.0;
};

namespace {

// The filter of a cache removal matches a cached content when every key it names holds an equal
// value there (or, for content that is not a table, when both are equal); no filter matches all.
bool MatchesFilter(const Value& content, const Value& filter) {
    if (filter.IsNull()) return true;
    const Hashtable* f = filter.Get<Hashtable>();
    const Hashtable* c = content.Get<Hashtable>();
    // A filter of {a: 1} matches a content of {a: 1, b: 2}: extra keys in the content are ignored,
    // and an empty table matches any table.
    if (f == nullptr || c == nullptr) return content == filter;
    for (const auto& [key, value] : *f) {
        const Value* held = c->Find(key);
        if (held == nullptr || !(*held == value)) return false;
    }
    return true;
}

// Every view-bearing content of the package names its view under the same key.
int ViewIdIn(const Value& content) { return ReadDestroyContent(content).value_or(0); }

// Encoded bytes of a listing's fixed fields and of a string's length.
constexpr size_t kListingFixedBytes = 18;
constexpr size_t kStringLengthBytes = 4;

}  // namespace

// `m_start` is read through `m_clock`, not through the moved-from parameter, so the class must
// declare `m_clock` before `m_start`.
RoomService::RoomService(RoomServiceSink& sink, Clock clock, Settings settings)
    : m_sink(sink), m_clock(std::move(clock)), m_start(m_clock()), m_settings(std::move(settings)) {}

// Defaulted here because the nested types are complete only in this file, and destroying the
// containers needs them.
RoomService::~RoomService() = default;

double RoomService::Time() const { return m_clock() - m_start; }

RoomService::Session* RoomService::FindSession(SessionId id) {
    auto it = m_sessions.find(id);
    return it == m_sessions.end() ? nullptr : &it->second;
}

RoomService::Room* RoomService::FindRoom(const std::string& lobby, const std::string& name) {
    auto l = m_lobbies.find(lobby);
    if (l == m_lobbies.end()) return nullptr;
    auto r = l->second.ByName.find(name);
    return r == l->second.ByName.end() ? nullptr : r->second;
}

RoomService::Member* RoomService::FindMember(Room& room, ActorNumber actor) {
    for (Member& m : room.Members)
        if (m.Info.Actor == actor) return &m;
    return nullptr;
}

size_t RoomService::CachedEventCount(const std::string& appId, const std::string& appVersion,
                                     const std::string& room) const {
    // The key has to be built exactly as `Connect` builds `Session::Lobby`.
    auto l = m_lobbies.find(appId + '\n' + appVersion);
    if (l == m_lobbies.end()) return 0;
    auto r = l->second.ByName.find(room);
    return r == l->second.ByName.end() ? 0 : r->second->Cache.size();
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
        // `Drop` erases the session, so `s` dangles from here and the answer goes by id.
        Drop(id);
        m_sink.Deliver(id, DisconnectedMessage{DisconnectCause::DisconnectByClientLogic});
        return;
    }
    const bool inRoom = s->InRoom != nullptr;
    // Creating and joining need a session outside a room, everything else one inside. The two
    // flags must therefore agree: a raise (true) outside a room (false) is refused, and so is a
    // join (false) inside one (true).
    const bool roomOnly = !std::holds_alternative<CreateRoomRequest>(request) &&
                          !std::holds_alternative<JoinRoomRequest>(request) &&
                          !std::holds_alternative<JoinRandomRoomRequest>(request);
    if (roomOnly != inRoom) {
        Refuse(id, inRoom ? "already in a room" : "not in a room");
        if (!roomOnly) m_sink.Deliver(id, JoinFailedMessage{std::holds_alternative<CreateRoomRequest>(request), "already in a room"});
        return;
    }
    // Connect and disconnect have no branch here because both returned above. Several handlers
    // move parts out of `request`, so it isn't read again afterwards.
    std::visit(
        [&](auto& r) {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, CreateRoomRequest>) Create(*s, std::move(r));
            else if constexpr (std::is_same_v<T, JoinRoomRequest>) Join(*s, r.Name, std::move(r.PlayerProperties));
            else if constexpr (std::is_same_v<T, JoinRandomRoomRequest>) JoinRandom(*s, r);
            else if constexpr (std::is_same_v<T, LeaveRoomRequest>) {
                Leave(*s);
                m_sink.Deliver(s->Id, LeftRoomMessage{});
                // The lobby hears of the leave first, so the whole list that follows is the newer.
                UpdateRoomLists();
                // `Listed` has been false since this session entered the room, so the update above
                // passed it by and the whole list is the first it gets.
                SendRoomListTo(*s);
            }
            else if constexpr (std::is_same_v<T, SetRoomPropertiesRequest>) SetRoomProperties(*s, std::move(r.Properties));
            else if constexpr (std::is_same_v<T, SetRoomStateRequest>) SetRoomState(*s, r);
            else if constexpr (std::is_same_v<T, SetPlayerPropertiesRequest>) SetPlayerProperties(*s, std::move(r));
            else if constexpr (std::is_same_v<T, RaiseEventRequest>) Raise(*s, std::move(r));
            else if constexpr (std::is_same_v<T, SetMasterClientRequest>) SetMaster(*s, r.Actor);
            else if constexpr (std::is_same_v<T, CloseConnectionRequest>) CloseConnection(*s, r.Actor);
            else if constexpr (std::is_same_v<T, ClaimSceneViewIdRequest>) ClaimSceneViewId(*s, r.ViewId);
        },
        request);
    UpdateRoomLists();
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
    Session& s = m_sessions[id];
    s.Id = id;
    // The separator keeps id `ab` with version `c` apart from id `a` with version `bc`.
    s.Lobby = r.AppId + '\n' + r.AppVersion;
    s.UserId = r.UserId;
    s.NickName = r.NickName;
    m_sink.Deliver(id, ConnectedMessage{m_settings.Regions});
    SendRoomListTo(s);
}

// Also ends sessions on behalf of `CloseConnection`. An unknown id does nothing, and the dropped
// client is told nothing from here; the caller sends the reason.
void RoomService::Drop(SessionId id) {
    Session* s = FindSession(id);
    if (s == nullptr) return;
    // Has to come before the erase: `Leave` works on the session and takes its member out of the
    // room, where it would otherwise hold the id of a dead session.
    if (s->InRoom != nullptr) Leave(*s);
    m_sessions.erase(id);
    UpdateRoomLists();
}

void RoomService::Create(Session& s, CreateRoomRequest r) {
    std::string name = r.Name;
    if (name.empty()) {
        // Clients may have chosen such a name themselves, so the counter moves on until one is
        // free: with `room-1` taken, a fresh counter ends at `room-2`.
        do name = fmt::format("room-{0}", ++m_roomCounter);
        while (FindRoom(s.Lobby, name) != nullptr);
    } else if (FindRoom(s.Lobby, name) != nullptr) {
        m_sink.Deliver(s.Id, JoinFailedMessage{true, "a room with this name exists"});
        return;
    }
    // The count covers the rooms of all lobbies. Both refusals come before anything is added, so a
    // failed create leaves no lobby or room behind.
    if (m_settings.MaxRooms > 0 && m_roomCount >= m_settings.MaxRooms) {
        m_sink.Deliver(s.Id, JoinFailedMessage{true, "the service holds too many rooms"});
        return;
    }
    Lobby& lobby = m_lobbies[s.Lobby];
    lobby.Key = s.Lobby;
    auto room = std::make_unique<Room>();
    room->Of = &lobby;
    room->Name = std::move(name);
    room->Options = std::move(r.Options);
    const int maxPlayers = m_settings.MaxPlayersPerRoom;
    // A limit of 0 means none, so it is brought to the service's cap like any larger one: with a
    // cap of 16, 0 and 40 become 16 and 10 stays.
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
    lobby.ByName.emplace(created.Name, &created);
    lobby.Rooms.push_back(std::move(room));
    ++m_roomCount;
    Enter(s, created, std::move(r.PlayerProperties), true);
}

void RoomService::Join(Session& s, const std::string& name, Hashtable playerProperties) {
    Room* room = FindRoom(s.Lobby, name);
    const char* refusal = nullptr;
    // This test has to be first, as the later ones read through `room`. A room with no player
    // limit skips the count.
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
    auto lobby = m_lobbies.find(s.Lobby);
    if (lobby != m_lobbies.end()) {
        for (auto& room : lobby->second.Rooms) {
            const RoomOptions& o = room->Options;
            if (!o.IsOpen || !o.IsVisible) continue;
            if (o.MaxPlayers > 0 && static_cast<int>(room->Members.size()) >= o.MaxPlayers) continue;
            // Asks for an equal limit, not a sufficient one: a request for 4 passes over a room
            // made for 8.
            if (r.MaxPlayers > 0 && o.MaxPlayers != r.MaxPlayers) continue;
            bool matches = true;
            for (const auto& [key, value] : r.ExpectedProperties) {
                // A key the room doesn't list for the lobby counts as a mismatch even when its
                // value is equal, as clients outside don't see it.
                const bool visible = std::ranges::find(o.CustomRoomPropertiesForLobby, key) != o.CustomRoomPropertiesForLobby.end();
                const Value* held = o.CustomRoomProperties.Find(key);
                if (!visible || held == nullptr || !(*held == value)) matches = false;
            }
            if (matches) {
                Enter(s, *room, r.PlayerProperties, false);
                return;
            }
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
    // True for a new room and for one kept alive empty, where the first to come in becomes master.
    if (room.Members.empty()) room.Master = member.Info.Actor;
    room.EmptySince = -1.0;
    s.InRoom = &room;
    s.Actor = member.Info.Actor;
    s.Listed = false;
    // Copied because `member` is moved into the list before the others are told.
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
        m_sink.Deliver(s.Id, EventMessage{e.Code, e.Content, e.Sender, e.ServerTime, true, e.SenderWasMaster});
    BroadcastRoom(room, PlayerEnteredMessage{entered}, s.Actor);
    ListChanged(room);
}

void RoomService::Leave(Session& s) {
    Room* room = s.InRoom;
    if (room == nullptr) return;
    const ActorNumber actor = s.Actor;
    // Taken out before the broadcasts, so the leaver doesn't hear of its own leaving or of the
    // master that follows.
    std::erase_if(room->Members, [actor](const Member& m) { return m.Info.Actor == actor; });
    // Events cached as global outlive their sender; the others go, so later joiners don't get them
    // replayed.
    Uncache(*room, [actor](const CachedEvent& e) { return e.Sender == actor && !e.Global; });
    std::erase_if(room->Views, [actor](const auto& v) { return v.second == actor; });
    s.InRoom = nullptr;
    s.Actor = 0;
    BroadcastRoom(*room, PlayerLeftMessage{actor});
    ListChanged(*room);
    if (room->Members.empty()) {
        room->Master = 0;
        room->EmptySince = Time();
        // The room may be destroyed here, so nothing after this may touch it. With a positive time
        // to live it stays, and `Update` removes it later unless someone enters first.
        if (room->Options.EmptyRoomTtl <= 0) RemoveRoom(*room);
    } else if (room->Master == actor) {
        // If 2, 5 and 7 are in the room and master 5 leaves, 2 takes over.
        room->Master = room->Members.front().Info.Actor;  // the lowest actor number that remains
        BroadcastRoom(*room, MasterClientChangedMessage{room->Master, room->LastSceneViewId});
    }
}

void RoomService::RemoveRoom(Room& room) {
    Lobby& lobby = *room.Of;
    // The name is noted while the room still exists. `UpdateRoomLists` then finds no room under it
    // and reports it as removed.
    ListChanged(room);
    // Emptying the cache returns its bytes to the service-wide total, which would otherwise go on
    // counting a room that is gone.
    Uncache(room, [](const CachedEvent&) { return true; });
    lobby.ByName.erase(room.Name);
    std::erase_if(lobby.Rooms, [&room](const auto& r) { return r.get() == &room; });
    --m_roomCount;
}

void RoomService::Update() {
    const double now = Time();
    // Gathered first, because `RemoveRoom` erases from the list being walked.
    std::vector<Room*> expired;
    for (auto& [key, lobby] : m_lobbies) {
        for (auto& r : lobby.Rooms) {
            // The time to live is in milliseconds and the clock in seconds: 30000 gives 30.0.
            if (r->Members.empty() && r->EmptySince >= 0.0 && now - r->EmptySince >= r->Options.EmptyRoomTtl / 1000.0)
                expired.push_back(r.get());
        }
    }
    for (Room* room : expired) RemoveRoom(*room);
    UpdateRoomLists();
}

bool RoomService::WithinPropertyBound(SessionId id, const Hashtable& held, const Hashtable& changed) {
    if (m_settings.MaxProperties == 0) return true;
    size_t size = held.Size();
    // Only new keys add to the size. With a bound of 3 and {a, b} held, setting {b, c} gives 3 and
    // passes; setting {c, d} gives 4 and is refused as a whole.
    for (const auto& [key, value] : changed)
        if (!value.IsNull() && !held.Contains(key)) ++size;
    if (size <= m_settings.MaxProperties) return true;
    Refuse(id, fmt::format("more than {0} custom properties refused", m_settings.MaxProperties));
    return false;
}

bool RoomService::MayWriteRoomProperties(Session& s, const Room& room, const Hashtable& properties) {
    if (room.Master == s.Actor) return true;
    const auto isMasterOnly = [&options = room.Options](const std::string& key) {
        return std::ranges::find(options.MasterOnlyPropertyKeys, key) != options.MasterOnlyPropertyKeys.end() ||
               std::ranges::any_of(options.MasterOnlyPropertyPrefixes,
                                   [&key](const std::string& prefix) { return key.starts_with(prefix); });
    };
    // One barred key refuses the whole update, so nothing is half applied. With a prefix of `m_`,
    // a non-master's {`m_score`, `hat`} is refused and {`hat`} passes.
    for (const auto& [key, value] : properties) {
        if (!isMasterOnly(key)) continue;
        Refuse(s.Id, fmt::format("player {0} is not the master and may not write room property {1}", s.Actor, key));
        return false;
    }
    return true;
}

void RoomService::SetRoomProperties(Session& s, Hashtable properties) {
    Room& room = *s.InRoom;
    // Both checks come before the first write, so a refused update leaves the properties as they
    // were.
    if (!MayWriteRoomProperties(s, room, properties)) return;
    if (!WithinPropertyBound(s.Id, room.Options.CustomRoomProperties, properties)) return;
    bool lobbyChanged = false;
    for (const auto& [key, value] : properties) {
        if (value.IsNull() && room.Options.DeleteNullProperties) room.Options.CustomRoomProperties.Remove(key);
        else room.Options.CustomRoomProperties.Set(key, value);
        const auto& lobbyKeys = room.Options.CustomRoomPropertiesForLobby;
        lobbyChanged = lobbyChanged || std::ranges::find(lobbyKeys, key) != lobbyKeys.end();
    }
    // Sent with its nulls, so receivers can tell which keys were given null. The loop above must
    // be finished by now, as the table is moved away.
    BroadcastRoom(room, RoomPropertiesMessage{std::move(properties), room.Options.IsOpen, room.Options.IsVisible});
    if (lobbyChanged) ListChanged(room);
}

void RoomService::SetRoomState(Session& s, const SetRoomStateRequest& r) {
    Room& room = *s.InRoom;
    if (room.Master != s.Actor) {
        Refuse(s.Id, fmt::format("player {0} is not the master and may not open, close or hide the room", s.Actor));
        return;
    }
    room.Options.IsOpen = r.IsOpen;
    room.Options.IsVisible = r.IsVisible;
    BroadcastRoom(room, RoomPropertiesMessage{{}, r.IsOpen, r.IsVisible});
    ListChanged(room);
}

void RoomService::SetPlayerProperties(Session& s, SetPlayerPropertiesRequest r) {
    Room& room = *s.InRoom;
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
    BroadcastRoom(room, PlayerPropertiesMessage{s.Actor, std::move(r.Properties)});
}

// Does more than check: when it returns true, a creation has been recorded in `Views`, or a
// destroyed view and its cached events are gone. It must therefore run after every other test that
// could refuse the event.
bool RoomService::CheckViewRules(Session& s, Room& room, uint8_t code, const Value& content) {
    const int viewId = ViewIdIn(content);
    const ActorNumber claimed = ViewIdOwner(viewId);
    if (code == kInstantiateEventCode) {
        // A `claimed` of 0 marks a view of the room, which only the master may create; otherwise
        // the number must be the sender's own. Player 3 may create a view whose owner reads 3, but
        // not one that reads 4 or, unless master, 0.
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
    Uncache(room, [viewId](const CachedEvent& e) {
        return (e.Code == kInstantiateEventCode || e.Code == kRpcEventCode) && ViewIdIn(e.Content) == viewId;
    });
    return true;
}

// The single way out of a cache, so that the room's and the service's byte totals fall by the same
// sum. `pred` is called once for each event, which `RemoveFromCache` uses to count refusals.
template <class Pred>
void RoomService::Uncache(Room& room, Pred pred) {
    size_t freed = 0;
    std::erase_if(room.Cache, [&](const CachedEvent& e) {
        if (!pred(e)) return false;
        freed += e.Bytes;
        return true;
    });
    room.CacheBytes -= freed;
    m_cacheBytes -= freed;
}

size_t RoomService::EncodedSize(const Value& value) {
    m_measure.Clear();
    EncodeValue(m_measure, value);
    return m_measure.Bytes().size();
}

// Charges the larger of the two sizes: 40 bytes encoded and 120 held cost 120.
size_t RoomService::CacheCharge(const Value& content) { return std::max(EncodedSize(content), HeldBytes(content)); }

// Each limit is off at 0. Reaching a byte budget exactly is allowed: with 900 of 1000 used, an
// event of 100 fits and one of 101 doesn't. This only tests; `Raise` does the charging.
bool RoomService::WithinCacheBudget(Session& s, const Room& room, uint8_t code, size_t bytes) {
    if (m_settings.MaxCachedEvents > 0 && room.Cache.size() >= m_settings.MaxCachedEvents) {
        RefuseCaching(s, fmt::format("the room cache is full; event {0} dropped", code));
        return false;
    }
    if (m_settings.MaxRoomCacheBytes > 0 && room.CacheBytes + bytes > m_settings.MaxRoomCacheBytes) {
        RefuseCaching(s, fmt::format("the room cache would pass its budget of {0} bytes; event {1} of {2} bytes dropped",
                                     m_settings.MaxRoomCacheBytes, code, bytes));
        return false;
    }
    if (m_settings.MaxCacheBytes > 0 && m_cacheBytes + bytes > m_settings.MaxCacheBytes) {
        RefuseCaching(s, fmt::format("the caches of all rooms would pass their budget of {0} bytes; event {1} of {2} "
                                     "bytes dropped",
                                     m_settings.MaxCacheBytes, code, bytes));
        return false;
    }
    return true;
}

void RoomService::RefuseCaching(Session& s, std::string text) {
    // The log gets one line per session, as the flag isn't reset, but the client hears of each
    // refusal.
    if (!s.CacheRefusalLogged) {
        s.CacheRefusalLogged = true;
        engine::Debug::LogWarning(fmt::format("room service: player {0} of room {1}: {2} (logged once a client)",
                                              s.Actor, s.InRoom != nullptr ? s.InRoom->Name : std::string(), text));
    }
    Refuse(s.Id, std::move(text));
}

void RoomService::Raise(Session& s, RaiseEventRequest r) {
    Room& room = *s.InRoom;
    if (r.Options.CachingOption == EventCaching::RemoveFromRoomCache) {
        RemoveFromCache(s, room, r);
        return;
    }
    const bool cached = m_settings.CacheEvents && r.Options.CachingOption != EventCaching::DoNotCache;
    const size_t bytes = cached ? CacheCharge(r.Content) : 0;
    // An event that was to be cached and doesn't fit isn't delivered either, so present players
    // don't see something later joiners would miss. Tested before the view rules, since those
    // change `Views`.
    if (cached && !WithinCacheBudget(s, room, r.Code, bytes)) return;
    if ((r.Code == kInstantiateEventCode || r.Code == kDestroyEventCode) && !CheckViewRules(s, room, r.Code, r.Content))
        return;
    const double now = Time();
    if (cached) {
        // The cache takes a copy, because the content is moved into the message below.
        room.Cache.push_back({r.Code, r.Content, s.Actor, room.Master == s.Actor,
                              r.Options.CachingOption == EventCaching::AddToRoomCacheGlobal, now, bytes});
        room.CacheBytes += bytes;
        m_cacheBytes += bytes;
    }
    Delivery message = EventMessage{r.Code, std::move(r.Content), s.Actor, now, false, room.Master == s.Actor};
    m_recipients.clear();
    // A list of target actors overrides `Receivers`, so it can include the sender or leave out the
    // master.
    for (const Member& m : room.Members) {
        bool receives = false;
        if (!r.Options.TargetActors.empty())
            receives = std::ranges::find(r.Options.TargetActors, m.Info.Actor) != r.Options.TargetActors.end();
        else if (r.Options.Receivers == ReceiverGroup::All) receives = true;
        else if (r.Options.Receivers == ReceiverGroup::Others) receives = m.Info.Actor != s.Actor;
        else receives = m.Info.Actor == room.Master;
        if (receives) m_recipients.push_back(m.Session);
    }
    SpareBuffers<IntArray>::Give(std::move(r.Options.TargetActors));
    DeliverToRecipients(std::move(message));
}

void RoomService::RemoveFromCache(Session& s, Room& room, const RaiseEventRequest& r) {
    const auto& targets = r.Options.TargetActors;
    const bool master = room.Master == s.Actor;
    size_t refused = 0;
    // An empty target list means any sender. When a non-master asks, matching events of others are
    // counted and kept while its own are still removed: with two of its own and three of others,
    // two go and the refusal says 3.
    Uncache(room, [&](const CachedEvent& e) {
        const bool bySender = targets.empty() || std::ranges::find(targets, e.Sender) != targets.end();
        if (e.Code != r.Code || !bySender || !MatchesFilter(e.Content, r.Content)) return false;
        // Only its sender or the master takes an event out of the cache.
        if (master || e.Sender == s.Actor) return true;
        ++refused;
        return false;
    });
    if (refused > 0) {
        Refuse(s.Id, fmt::format("player {0} may not remove {1} cached events {2} of other players", s.Actor, refused, r.Code));
    }
}

void RoomService::SetMaster(Session& s, ActorNumber actor) {
    Room& room = *s.InRoom;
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
    Room& room = *s.InRoom;
    if (room.Master != s.Actor || actor == s.Actor) {
        Refuse(s.Id, fmt::format("player {0} may not close the connection of player {1}", s.Actor, actor));
        return;
    }
    Member* target = FindMember(room, actor);
    if (target == nullptr) {
        Refuse(s.Id, fmt::format("player {0} is not in the room", actor));
        return;
    }
    // Copied because `Drop` destroys the member that `target` points to.
    const SessionId closed = target->Session;
    Drop(closed);
    // Sent after the drop, by id; the others have by then been sent their `PlayerLeftMessage`.
    m_sink.Deliver(closed, DisconnectedMessage{DisconnectCause::ClosedByMaster});
}

void RoomService::ClaimSceneViewId(Session& s, int viewId) {
    Room& room = *s.InRoom;
    // The number only goes up: after 7, 8 can be taken, while 7 and 5 are refused. It is sent to
    // joiners and with each change of master, which lets a new master go on above it.
    if (room.Master != s.Actor || viewId <= room.LastSceneViewId || ViewIdOwner(viewId) != 0) {
        Refuse(s.Id, fmt::format("player {0} may not hand out room view id {1}", s.Actor, viewId));
        return;
    }
    room.LastSceneViewId = viewId;
}

void RoomService::BroadcastRoom(Room& room, Delivery delivery, ActorNumber except) {
    m_recipients.clear();
    for (const Member& m : room.Members)
        if (m.Info.Actor != except) m_recipients.push_back(m.Session);
    DeliverToRecipients(std::move(delivery));
}

// Sends to the sessions the caller has just put in `m_recipients`. A single recipient gets the
// message itself by move; for none or several one message is shared, and its buffers are given
// back once the sink has returned.
void RoomService::DeliverToRecipients(Delivery delivery) {
    if (m_recipients.size() == 1) {
        m_sink.Deliver(m_recipients.front(), std::move(delivery));
        return;
    }
    m_sink.DeliverToEach(m_recipients, delivery);
    GiveBackBuffers(delivery);
}

RoomInfo RoomService::ListingOf(const Room& room) const {
    RoomInfo info;
    info.Name = room.Name;
    info.PlayerCount = static_cast<int>(room.Members.size());
    info.MaxPlayers = room.Options.MaxPlayers;
    info.IsOpen = room.Options.IsOpen;
    info.IsVisible = room.Options.IsVisible;
    for (const std::string& key : room.Options.CustomRoomPropertiesForLobby)
        if (const Value* v = room.Options.CustomRoomProperties.Find(key)) info.CustomProperties.Set(key, *v);
    return info;
}

void RoomService::SendRoomListTo(Session& s) {
    RoomListMessage list;
    if (auto lobby = m_lobbies.find(s.Lobby); lobby != m_lobbies.end()) {
        for (const auto& room : lobby->second.Rooms)
            if (room->Options.IsVisible) list.Rooms.push_back(ListingOf(*room));
    }
    s.Listed = true;
    m_sink.Deliver(s.Id, std::move(list));
}

// Notes only the name. The room's state is read when the update is sent, so five changes in
// between go out as one entry.
void RoomService::ListChanged(const Room& room) {
    std::vector<std::string>& changed = room.Of->Changed;
    if (std::ranges::find(changed, room.Name) == changed.end()) changed.push_back(room.Name);
}

void RoomService::UpdateRoomLists() {
    const double now = Time();
    for (auto it = m_lobbies.begin(); it != m_lobbies.end();) {
        Lobby& lobby = it->second;
        if (!lobby.Changed.empty() && now >= lobby.NextUpdate) {
            RoomListChangesMessage update;
            const size_t bound = m_settings.MaxRoomListUpdateBytes;
            size_t bytes = 0;
            size_t taken = 0;
            for (; taken < lobby.Changed.size(); ++taken) {
                const std::string& name = lobby.Changed[taken];
                auto found = lobby.ByName.find(name);
                size_t size = kStringLengthBytes + name.size();
                RoomInfo listing;
                const bool listed = found != lobby.ByName.end() && found->second->Options.IsVisible;
                if (listed) {
                    listing = ListingOf(*found->second);
                    size += kListingFixedBytes;
                    for (const auto& [key, value] : listing.CustomProperties)
                        size += kStringLengthBytes + key.size() + EncodedSize(value);
                }
                // One room always goes, however large, so the list never stalls.
                if (bound > 0 && taken > 0 && bytes + size > bound) break;
                bytes += size;
                if (listed) update.Changed.push_back(std::move(listing));
                else update.Removed.push_back(name);
            }
            // What didn't fit keeps its place for the next update. With a bound of 1000 and
            // entries of 600, 300 and 200, the first two go now and the third waits.
            lobby.Changed.erase(lobby.Changed.begin(), lobby.Changed.begin() + static_cast<std::ptrdiff_t>(taken));
            lobby.NextUpdate = now + m_settings.RoomListInterval;
            m_recipients.clear();
            // Sessions in a room are skipped and lose nothing, as they get the whole list on
            // leaving.
            for (const auto& [id, s] : m_sessions)
                if (s.Listed && s.InRoom == nullptr && s.Lobby == lobby.Key) m_recipients.push_back(id);
            if (!m_recipients.empty()) m_sink.DeliverToEach(m_recipients, update);
        }
        // A lobby without rooms lives until its last removals have been taken into an update.
        // Erasing returns the next entry, so the loop doesn't advance twice.
        if (lobby.Rooms.empty() && lobby.Changed.empty()) it = m_lobbies.erase(it);
        else ++it;
    }
}

}  // namespace net
