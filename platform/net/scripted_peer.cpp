/*
 * Turns each scripted call into a request sent through the test room under this peer's session
 * number, and learns the outcome only from deliveries coming back. The connection flag, actor
 * number and master follow those deliveries, except in a drop, which resets the first two on the
 * spot. Every delivery is also kept in arrival order, and the event and error queries filter that
 * record.
 */
#include "platform/net/scripted_peer.h"

#include "platform/net/internal_events.h"
#include "platform/net/test_room.h"

namespace net {

ScriptedPeer::ScriptedPeer(TestRoom& room, int session, std::string userId)
    : m_room(room), m_session(session), m_userId(std::move(userId)) {}

void ScriptedPeer::Send(Request request) { m_room.SendFrom(m_session, std::move(request)); }

void ScriptedPeer::CreateRoom(const std::string& name, const RoomOptions& options) {
    Send(CreateRoomRequest{name, options, {}});
}

void ScriptedPeer::JoinRoom(const std::string& name, Hashtable properties) {
    Send(JoinRoomRequest{name, std::move(properties)});
}

void ScriptedPeer::LeaveRoom() { Send(LeaveRoomRequest{}); }

void ScriptedPeer::Drop() {
    m_room.DropSession(m_session);
    m_connected = false;
    m_actor = 0;
}

// Uses the actor number known at the time of the call, so the request carries 0 until a
// `JoinedRoomMessage` has arrived.
void ScriptedPeer::SetProperties(const Hashtable& properties) {
    Send(SetPlayerPropertiesRequest{m_actor, properties});
}

void ScriptedPeer::SetPropertiesOf(ActorNumber actor, const Hashtable& properties) {
    Send(SetPlayerPropertiesRequest{actor, properties});
}

void ScriptedPeer::SetRoomProperties(const Hashtable& properties) { Send(SetRoomPropertiesRequest{properties}); }

void ScriptedPeer::RaiseEvent(uint8_t code, const Value& content, const RaiseEventOptions& options) {
    Send(RaiseEventRequest{code, content, options, true});
}

void ScriptedPeer::Rpc(int viewId, const std::string& method, ObjectArray args, bool buffered,
                       ReceiverGroup receivers) {
    RaiseEventOptions options;
    options.Receivers = receivers;
    // A buffered call goes into the room's event cache, so players who join later can receive it
    // too.
    options.CachingOption = buffered ? EventCaching::AddToRoomCache : EventCaching::DoNotCache;
    Send(RaiseEventRequest{kRpcEventCode, MakeRpcContent({viewId, method, std::move(args)}), options, true});
}

void ScriptedPeer::SetMasterClient(ActorNumber actor) { Send(SetMasterClientRequest{actor}); }

void ScriptedPeer::CloseConnection(ActorNumber actor) { Send(CloseConnectionRequest{actor}); }

void ScriptedPeer::OnDelivery(Delivery delivery) {
    if (std::holds_alternative<ConnectedMessage>(delivery)) m_connected = true;
    if (auto* joined = std::get_if<JoinedRoomMessage>(&delivery)) {
        m_actor = joined->LocalActor;
        m_master = joined->MasterClient;
    }
    if (auto* switched = std::get_if<MasterClientChangedMessage>(&delivery)) m_master = switched->Actor;
    // Only the actor is cleared: after joining as actor 2 under master 1 and then leaving,
    // `InRoom()` is false but `MasterClient()` still gives 1.
    if (std::holds_alternative<LeftRoomMessage>(delivery)) m_actor = 0;
    if (std::holds_alternative<DisconnectedMessage>(delivery)) {
        m_connected = false;
        m_actor = 0;
    }
    // Must come last, because the move empties the delivery that the checks above read.
    m_received.push_back(std::move(delivery));
}

// Scans the whole record on each call and returns copies, so events from before the last
// `ClearReceived` are absent.
std::vector<EventMessage> ScriptedPeer::Events() const {
    std::vector<EventMessage> events;
    for (const Delivery& d : m_received)
        if (const auto* e = std::get_if<EventMessage>(&d)) events.push_back(*e);
    return events;
}

std::vector<std::string> ScriptedPeer::Errors() const {
    std::vector<std::string> errors;
    for (const Delivery& d : m_received)
        if (const auto* e = std::get_if<ErrorMessage>(&d)) errors.push_back(e->Text);
    return errors;
}

}  // namespace net
