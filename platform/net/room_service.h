// The room service core: lobbies, rooms, players, properties, the event cache, the master client
// and the room clock, with the rules every backend keeps (sender stamping, master-only operations,
// own-properties-only, cache cleanup on leave). It knows no transport: a backend hands it requests
// per session and it hands deliveries to its sink, in order. Owned by its backend (the offline and
// test rooms now, the relay server later); one thread at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/room_messages.h"

namespace net {

using SessionId = int;

// Receives every delivery of the service, already addressed to a session.
class RoomServiceSink {
public:
    virtual ~RoomServiceSink() = default;
    virtual void Deliver(SessionId session, Delivery delivery) = 0;
};

class RoomService {
public:
    // Seconds of some monotonic clock; the service counts its own time from its first reading.
    using Clock = std::function<double()>;

    struct Settings {
        bool CacheEvents = true;  // false for the offline room, which keeps nothing for joiners
        std::vector<Region> Regions = {{"eu", -1}, {"us", -1}, {"asia", -1}};
        // Bounds that keep a shared service (the relay) from growing on a client's say-so; 0: none.
        size_t MaxRooms = 0;
        int MaxPlayersPerRoom = 0;    // also caps rooms made with no limit or a higher one
        size_t MaxCachedEvents = 0;   // per room; bounds its instantiated views too
        size_t MaxProperties = 0;     // keys of one room's or one player's custom properties
        int MaxEmptyRoomTtl = 0;      // milliseconds
    };

    RoomService(RoomServiceSink& sink, Clock clock, Settings settings);
    ~RoomService();
    RoomService(const RoomService&) = delete;
    RoomService& operator=(const RoomService&) = delete;

    void Handle(SessionId session, Request request);
    // The session's connection is gone without a word: it leaves its room like a leave.
    void Drop(SessionId session);
    // Removes empty rooms whose lifetime has passed; call once a frame.
    void Update();

    // Seconds since the service started: small numbers keep float copies precise for hours.
    double Time() const;

    const Settings& GetSettings() const { return m_settings; }
    // Events in the cache of a room, for inspection; empty when there is no such room.
    size_t CachedEventCount(const std::string& appId, const std::string& appVersion, const std::string& room) const;

private:
    struct Session;
    struct Room;
    struct Member;

    Session* FindSession(SessionId id);
    Room* FindRoom(const std::string& lobby, const std::string& name);
    Room* RoomOf(const Session& s);
    Member* FindMember(Room& room, ActorNumber actor);

    void Connect(SessionId id, const ConnectRequest& r);
    void Create(Session& s, CreateRoomRequest r);
    void Join(Session& s, const std::string& name, Hashtable playerProperties);
    void JoinRandom(Session& s, const JoinRandomRoomRequest& r);
    void Enter(Session& s, Room& room, Hashtable playerProperties, bool created);
    void Leave(Session& s);
    void SetRoomProperties(Session& s, const Hashtable& properties);
    void SetRoomState(Session& s, const SetRoomStateRequest& r);
    void SetPlayerProperties(Session& s, const SetPlayerPropertiesRequest& r);
    void Raise(Session& s, RaiseEventRequest r);
    bool CheckViewRules(Session& s, Room& room, uint8_t code, const Value& content);
    void SetMaster(Session& s, ActorNumber actor);
    void CloseConnection(Session& s, ActorNumber actor);
    void ClaimSceneViewId(Session& s, int viewId);

    void Refuse(SessionId id, std::string text);
    bool WithinPropertyBound(SessionId id, const Hashtable& held, const Hashtable& changed);
    void BroadcastRoom(Room& room, const Delivery& delivery, ActorNumber except = 0);
    void SendRoomList(const std::string& lobby);
    void SendRoomListTo(Session& s);

    RoomServiceSink& m_sink;
    Clock m_clock;
    double m_start = 0.0;
    Settings m_settings;
    std::vector<std::unique_ptr<Session>> m_sessions;
    std::vector<std::unique_ptr<Room>> m_rooms;
    int m_roomCounter = 0;
};

}  // namespace net
