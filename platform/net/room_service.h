// The room service core: lobbies, rooms, players, properties, the event cache, the master client
// and the room clock, with the rules every backend keeps (sender stamping, master-only operations,
// own-properties-only, cache cleanup on leave). It knows no transport: a backend hands it requests
// per session and it hands deliveries to its sink, in order. A session entering the lobby gets the
// whole room list; later the lobby gets only what changed, gathered over an interval and bounded in
// size per update. Owned by its backend (the offline and test rooms, the relay server); one thread
// at a time.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/net/room_messages.h"
#include "platform/net/writer.h"

namespace net {

using SessionId = int;

// Receives every delivery of the service, already addressed to a session.
class RoomServiceSink {
public:
    virtual ~RoomServiceSink() = default;
    virtual void Deliver(SessionId session, Delivery delivery) = 0;
    // One delivery for several sessions; a sink that can share one encoding among them overrides it.
    virtual void DeliverToEach(std::span<const SessionId> sessions, const Delivery& delivery) {
        for (SessionId session : sessions) Deliver(session, delivery);
    }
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
        // Bytes charged for cached event contents (see `CacheCharge`), in one room and in all rooms.
        size_t MaxRoomCacheBytes = 0;
        size_t MaxCacheBytes = 0;
        // Seconds a lobby waits after one room list update before the next (0: each change at once),
        // and the listing bytes one update carries (0: all); what does not fit waits for the next.
        double RoomListInterval = 0.0;
        size_t MaxRoomListUpdateBytes = 0;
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
    // Bytes charged for every cached event content, over all rooms.
    size_t CachedBytes() const { return m_cacheBytes; }

private:
    struct Session;
    struct Room;
    struct Member;
    struct Lobby;

    Session* FindSession(SessionId id);
    Room* FindRoom(const std::string& lobby, const std::string& name);
    Member* FindMember(Room& room, ActorNumber actor);

    void Connect(SessionId id, const ConnectRequest& r);
    void Create(Session& s, CreateRoomRequest r);
    void Join(Session& s, const std::string& name, Hashtable playerProperties);
    void JoinRandom(Session& s, const JoinRandomRoomRequest& r);
    void Enter(Session& s, Room& room, Hashtable playerProperties, bool created);
    void Leave(Session& s);
    void SetRoomProperties(Session& s, Hashtable properties);
    void SetRoomState(Session& s, const SetRoomStateRequest& r);
    void SetPlayerProperties(Session& s, SetPlayerPropertiesRequest r);
    void Raise(Session& s, RaiseEventRequest r);
    bool CheckViewRules(Session& s, Room& room, uint8_t code, const Value& content);
    void SetMaster(Session& s, ActorNumber actor);
    void CloseConnection(Session& s, ActorNumber actor);
    void ClaimSceneViewId(Session& s, int viewId);

    void Refuse(SessionId id, std::string text);
    bool WithinPropertyBound(SessionId id, const Hashtable& held, const Hashtable& changed);
    bool WithinCacheBudget(Session& s, const Room& room, uint8_t code, size_t bytes);
    // The error answer to a refused cache addition; the first refusal of a session is also logged.
    void RefuseCaching(Session& s, std::string text);
    template <class Pred>
    void Uncache(Room& room, Pred pred);
    void RemoveRoom(Room& room);
    size_t EncodedSize(const Value& value);
    // A cached content is charged the larger of its encoded size (what a joiner receives) and the
    // memory it holds (a long array of nulls holds many times its encoded size).
    size_t CacheCharge(const Value& content);
    void BroadcastRoom(Room& room, Delivery delivery, ActorNumber except = 0);
    // Hands the delivery to `m_recipients`: moved to a lone one, else copied and its buffers kept.
    void DeliverToRecipients(Delivery delivery);

    RoomInfo ListingOf(const Room& room) const;
    void ListChanged(const Room& room);
    void SendRoomListTo(Session& s);
    // Sends each lobby whose interval has passed what changed in its room list.
    void UpdateRoomLists();

    RoomServiceSink& m_sink;
    Clock m_clock;
    double m_start = 0.0;
    Settings m_settings;
    std::unordered_map<SessionId, Session> m_sessions;
    // By lobby key; a lobby is kept while it has rooms or changes to send.
    std::unordered_map<std::string, Lobby> m_lobbies;
    size_t m_roomCount = 0;
    size_t m_cacheBytes = 0;
    int m_roomCounter = 0;
    Writer m_measure;                    // measures encoded sizes
    std::vector<SessionId> m_recipients;  // of the delivery being fanned out
};

}  // namespace net
