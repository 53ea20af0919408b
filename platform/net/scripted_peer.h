// A remote player of the test room that a test drives by hand: it joins, leaves, writes properties,
// raises events, makes remote calls, takes the master role or drops, and records everything the
// room service sends it. Owned by its `TestRoom`; main thread (the test's).
#pragma once

#include <string>
#include <vector>

#include "platform/net/room_messages.h"

namespace net {

class TestRoom;

class ScriptedPeer {
public:
    ScriptedPeer(TestRoom& room, int session, std::string userId);

    // Requests; each reaches the service after the room's one-way latency.
    void CreateRoom(const std::string& name, const RoomOptions& options);
    void JoinRoom(const std::string& name, Hashtable properties = {});
    void LeaveRoom();
    // The connection goes without a word (the service notices at once).
    void Drop();
    void SetProperties(const Hashtable& properties);
    // Tries to write another player's properties (the service must refuse).
    void SetPropertiesOf(ActorNumber actor, const Hashtable& properties);
    void SetRoomProperties(const Hashtable& properties);
    void RaiseEvent(uint8_t code, const Value& content, const RaiseEventOptions& options = {});
    void Rpc(int viewId, const std::string& method, ObjectArray args, bool buffered,
             ReceiverGroup receivers = ReceiverGroup::Others);
    void SetMasterClient(ActorNumber actor);
    void CloseConnection(ActorNumber actor);
    void Send(Request request);

    // What arrived so far.
    ActorNumber Actor() const { return m_actor; }
    ActorNumber MasterClient() const { return m_master; }
    bool InRoom() const { return m_actor != 0; }
    bool Connected() const { return m_connected; }
    const std::vector<Delivery>& Received() const { return m_received; }
    std::vector<EventMessage> Events() const;
    std::vector<std::string> Errors() const;
    void ClearReceived() { m_received.clear(); }

private:
    friend class TestRoom;
    void OnDelivery(Delivery delivery);

    TestRoom& m_room;
    int m_session;
    std::string m_userId;
    bool m_connected = false;
    ActorNumber m_actor = 0;
    ActorNumber m_master = 0;
    std::vector<Delivery> m_received;
};

}  // namespace net
