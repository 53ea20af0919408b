// `net::Network`: the one networking client of the process, as the game calls it: connection,
// regions, lobby and room list, rooms, custom properties, the master client, raised events, remote
// calls, network views and instantiation, the observed stream, the room clock and offline mode.
// Callbacks go to the program-wide callback targets from `Service()`, which the frame loop calls
// once a frame. All of it is static state; main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/backend.h"
#include "platform/net/net_callbacks.h"
#include "platform/net/network_view.h"
#include "platform/net/player.h"
#include "platform/net/room.h"

namespace net {

enum class ClientState : uint8_t { Disconnected, Connecting, Connected, Joining, Joined, Leaving };

enum class RpcTarget : uint8_t { All, Others, MasterClient, AllBuffered, OthersBuffered };

// What a client is told when another client instantiates an object, and what it answers.
struct InstantiateInfo {
    std::string PrefabName;
    engine::Vector3 Position;
    engine::Quaternion Rotation;
    int ViewId = 0;
    ActorNumber Owner = 0;
    ObjectArray Data;
    MessageInfo Info;
};

// The game's side of instantiation: makes the object for a view and destroys it. Set once.
class InstantiateHandler {
public:
    virtual ~InstantiateHandler() = default;
    // Returns the created object's view (registered by `Network` under the given id), or null.
    virtual NetworkView* OnNetInstantiate(const InstantiateInfo& info) = 0;
    virtual void OnNetDestroy(NetworkView& view) = 0;
};

class Network {
public:
    // ---- settings ----
    static void SetAppId(std::string appId);
    static const std::string& AppId();
    static void SetAuthUserId(std::string userId);
    static void SetNickName(std::string nickName);
    // Offline mode: no service; a room created here is local and this client is its master.
    static void SetOfflineMode(bool offline);
    static bool OfflineMode();
    // The regions offline mode reports, with fixed pings that pinging leaves as they are.
    static void SetOfflineRegions(std::vector<Region> regions);
    // The transport of online mode; without one, connecting fails with ServiceUnavailable.
    static void SetBackend(Backend* backend);
    // Whether a backend to a room service was set (rooms can be played online).
    static bool HasBackend();
    // Observed-stream sends per second (default 10).
    static void SetSerializationRate(int perSecond);

    // ---- connection ----
    static bool Connect(const std::string& appVersion);
    // Ends the connection; offline it also leaves the offline room, and offline mode set again
    // connects afresh.
    static void Disconnect();
    static ClientState State();
    static bool IsConnected();  // connected to the service (or offline)
    static bool InLobby();
    static bool InRoom();
    static bool IsJoining();
    static const std::vector<Region>& Regions();
    // Measures the round trip to a region; the result lands in `Regions()` once `IsPinging()` is false.
    static bool PingRegion(const std::string& code);
    static bool IsPinging();
    static int RoundTripTime();
    // The room service's clock in seconds.
    static double Time();

    // ---- lobby and rooms ----
    static const std::vector<RoomInfo>& RoomList();
    static bool CreateRoom(const std::string& name, const RoomOptions& options);
    static bool JoinRoom(const std::string& name);
    static bool JoinRandomRoom(const Hashtable& expectedProperties, int maxPlayers);
    static bool LeaveRoom();
    static Room* CurrentRoom();
    static void SetRoomProperties(const Hashtable& properties);
    static void SetRoomOpen(bool open);
    static void SetRoomVisible(bool visible);

    // ---- players ----
    static Player& LocalPlayer();
    static void SetPlayerProperties(const Hashtable& properties);
    static Player* FindPlayer(ActorNumber actor);
    static bool IsMasterClient();
    static Player* MasterClient();
    static bool SetMasterClient(ActorNumber actor);
    static bool CloseConnection(ActorNumber actor);

    // ---- events and calls ----
    static bool RaiseEvent(uint8_t code, Value content, RaiseEventOptions options, bool reliable);
    static bool Rpc(NetworkView& view, const std::string& method, RpcTarget target, ObjectArray args);
    static bool Rpc(NetworkView& view, const std::string& method, ActorNumber target, ObjectArray args);

    // ---- views ----
    static int AllocateViewId();
    // Room-owned ids: the master only; 0 (and a logged error) elsewhere.
    static int AllocateSceneViewId();
    static void RegisterView(NetworkView& view);
    static void UnregisterView(NetworkView& view);
    static NetworkView* FindView(int viewId);
    static void SetInstantiateHandler(InstantiateHandler* handler);
    static NetworkView* Instantiate(const std::string& prefab, engine::Vector3 position,
                                    engine::Quaternion rotation, ObjectArray data, bool roomObject = false);
    static bool Destroy(NetworkView& view);

    // ---- callback targets ----
    static void AddCallbackTarget(NetCallbacks* target);
    static void RemoveCallbackTarget(NetCallbacks* target);
    static void ClearCallbackTargets();

    // The frame's pump: takes what arrived, runs the callbacks, sends the observed stream.
    static void Service();
    // Forgets everything (tests and the end of the process).
    static void Reset();

private:
    struct Data;
    static Data& S();
    static std::unique_ptr<Data> s_data;
    static void Handle(Delivery& delivery);
    static void HandleEvent(EventMessage& message);
    static void SendObservedStreams();
    static void DestroyViewsOf(ActorNumber owner, bool all);
    static void EnterRoom(JoinedRoomMessage& message);
    static void ClearRoom();
    static Backend* ActiveBackend();
};

}  // namespace net
