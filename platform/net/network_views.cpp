// Network views, remote calls, instantiation and the observed stream: the part of `Network` that
// works on views (the rest is network.cpp).
#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/net/internal_events.h"
#include "platform/net/network.h"
#include "platform/net/network_state.h"

namespace net {

using engine::Debug;

namespace {

// The sender may speak for the view: its owner, or for a room view the master at the time.
bool SenderControls(const NetworkView& view, ActorNumber sender) {
    // Compares the stored owner, not the id range, so a view the game gave to another player
    // answers to that player.
    if (!view.IsRoomView()) return view.OwnerActorNr == sender;
    const Room* room = Network::CurrentRoom();
    return room != nullptr && room->MasterClientId == sender;
}

void Invoke(NetworkView& view, const RpcCall& call, const MessageInfo& info) {
    const NetworkView::RpcHandler* handler = view.FindRpc(call.Method);
    if (handler == nullptr) {
        Debug::LogError(fmt::format("Network: view {0} has no remote method \"{1}\"", view.ViewId, call.Method));
        return;
    }
    (*handler)(call.Args, info);
}

}  // namespace

// An id is the actor number times kViewIdsPerActor plus a counter raised before use, so the ranges
// of two players do not overlap. With a range of 1000, for example, actor 2 would draw from 2001
// to 2999. Returns 0 on failure, which RegisterView refuses as an id.
int Network::AllocateViewId() {
    Data& s = S();
    const ActorNumber actor = s.local.ActorNumber;
    if (actor <= 0) {
        Debug::LogError("Network: view ids are handed out in a room only");
        return 0;
    }
    while (s.lastViewId + 1 < kViewIdsPerActor) {
        const int id = actor * kViewIdsPerActor + ++s.lastViewId;
        // An id held by a registered view is passed over. The counter does not step back here, so
        // destroying a view does not bring its id round again in this loop.
        if (FindView(id) == nullptr) return id;
    }
    Debug::LogError(fmt::format("Network: player {0} has no view ids left", actor));
    return 0;
}

int Network::AllocateSceneViewId() {
    Data& s = S();
    if (!IsMasterClient()) {
        Debug::LogError("Network: only the master client hands out room view ids");
        return 0;
    }
    // Scene objects' own views (a battle controller's) keep their ids.
    while (s.lastSceneViewId + 1 < kViewIdsPerActor) {
        // Room ids stay below kViewIdsPerActor and carry no actor part, which is what marks the
        // view as room-owned.
        const int id = ++s.lastSceneViewId;
        if (FindView(id) != nullptr) continue;
        // The claim goes out as soon as the id is chosen, before the caller has built or
        // registered anything with it.
        ActiveBackend()->Send(ClaimSceneViewIdRequest{id});
        return id;
    }
    Debug::LogError("Network: no room view ids left");
    return 0;
}

void Network::RegisterView(NetworkView& view) {
    Data& s = S();
    if (view.ViewId <= 0) {
        Debug::LogError("Network: a view needs an id before it is registered");
        return;
    }
    NetworkView* existing = FindView(view.ViewId);
    if (existing != nullptr && existing != &view) {
        Debug::LogError(fmt::format("Network: view id {0} is already in use", view.ViewId));
        return;
    }
    // A player's view belongs to the player whose id range it is in, unless the game says otherwise.
    if (!view.IsRoomView() && view.OwnerActorNr == 0) view.OwnerActorNr = ViewIdOwner(view.ViewId);
    // Registering the same view again is accepted but adds no second entry, which would make it
    // stream twice. The list keeps a bare pointer, so the view must stay at its address until
    // UnregisterView.
    if (existing == nullptr) s.views.push_back(&view);
}

void Network::UnregisterView(NetworkView& view) { std::erase(S().views, &view); }

NetworkView* Network::FindView(int viewId) {
    for (NetworkView* v : S().views)
        if (v->ViewId == viewId) return v;
    return nullptr;
}

void Network::SetInstantiateHandler(InstantiateHandler* handler) { S().instantiateHandler = handler; }

// Sends the call as an event and, for targets that include the caller, also runs it here. True
// means only that the call was accepted: it comes back even when the local view has no such
// method, which Invoke just logs.
bool Network::Rpc(NetworkView& view, const std::string& method, RpcTarget target, ObjectArray args) {
    if (!InRoom() || view.ViewId <= 0) {
        Debug::LogError(fmt::format("Network: remote call \"{0}\" needs a room and a registered view", method));
        return false;
    }
    const RpcCall call{view.ViewId, method, std::move(args)};
    RaiseEventOptions options;
    bool local = false;
    switch (target) {
        case RpcTarget::All: local = true; break;
        case RpcTarget::Others: break;
        case RpcTarget::MasterClient:
            local = IsMasterClient();
            options.Receivers = ReceiverGroup::MasterClient;
            break;
        case RpcTarget::AllBuffered:
            local = true;
            options.CachingOption = EventCaching::AddToRoomCache;
            break;
        case RpcTarget::OthersBuffered: options.CachingOption = EventCaching::AddToRoomCache; break;
    }
    // A master calling the master skips the service altogether. AllBuffered, by contrast, is both
    // sent with caching on and run here, and MasterClient from an ordinary client is only sent.
    if (!(target == RpcTarget::MasterClient && local))
        ActiveBackend()->Send(RaiseEventRequest{kRpcEventCode, MakeRpcContent(call), options, true});
    // Local calls run at once, as the sender, before anything the service sends back.
    if (local) Invoke(view, call, MessageInfo{S().local.ActorNumber, Time(), &view});
    return true;
}

bool Network::Rpc(NetworkView& view, const std::string& method, ActorNumber target, ObjectArray args) {
    if (!InRoom() || view.ViewId <= 0) {
        Debug::LogError(fmt::format("Network: remote call \"{0}\" needs a room and a registered view", method));
        return false;
    }
    const RpcCall call{view.ViewId, method, std::move(args)};
    // A call to oneself runs before this returns and is not sent.
    if (target == S().local.ActorNumber) {
        Invoke(view, call, MessageInfo{target, Time(), &view});
        return true;
    }
    RaiseEventOptions options;
    options.TargetActors = {target};
    ActiveBackend()->Send(RaiseEventRequest{kRpcEventCode, MakeRpcContent(call), options, true});
    return true;
}

// The game's handler builds the object first and learns the id and owner from the info, because
// the view's own fields are filled in only after it returns. Registration comes before the send,
// so the view can be found by its id when later events address it.
NetworkView* Network::Instantiate(const std::string& prefab, engine::Vector3 position, engine::Quaternion rotation,
                                  ObjectArray data, bool roomObject) {
    Data& s = S();
    if (!InRoom() || s.instantiateHandler == nullptr) {
        Debug::LogError(fmt::format("Network: \"{0}\" cannot be instantiated without a room and a handler", prefab));
        return nullptr;
    }
    const int id = roomObject ? AllocateSceneViewId() : AllocateViewId();
    if (id == 0) return nullptr;
    InstantiateInfo info{prefab, position, rotation, id, roomObject ? 0 : s.local.ActorNumber, data,
                         MessageInfo{s.local.ActorNumber, Time(), nullptr}};
    NetworkView* view = s.instantiateHandler->OnNetInstantiate(info);
    // When the handler makes nothing, no event is sent, but the id stays used up, and for a room
    // object its claim has already gone out.
    if (view == nullptr) return nullptr;
    view->ViewId = id;
    view->OwnerActorNr = info.Owner;
    view->PrefabName = prefab;
    view->InstantiationData = data;
    RegisterView(*view);
    RaiseEventOptions options;
    options.CachingOption = roomObject ? EventCaching::AddToRoomCacheGlobal : EventCaching::AddToRoomCache;
    // The data can be moved away only here, after the info and the view have been given theirs.
    ActiveBackend()->Send(RaiseEventRequest{
        kInstantiateEventCode, MakeInstantiateContent({prefab, position, rotation, id, Value(std::move(data))}),
        options, true});
    return view;
}

bool Network::Destroy(NetworkView& view) {
    if (!InRoom() || !view.IsMine()) {
        Debug::LogError(fmt::format("Network: view {0} is not this client's to destroy", view.ViewId));
        return false;
    }
    ActiveBackend()->Send(RaiseEventRequest{kDestroyEventCode, MakeDestroyContent(view.ViewId), {}, true});
    UnregisterView(view);
    // This comes last because the handler may end the object that carries the view; nothing below
    // touches the view again.
    if (!view.PrefabName.empty() && S().instantiateHandler != nullptr) S().instantiateHandler->OnNetDestroy(view);
    return true;
}

void Network::DestroyViewsOf(ActorNumber owner, bool all) {
    Data& s = S();
    // Instantiated views only: scene views belong to the scene, not to a player.
    std::vector<NetworkView*> doomed;
    // Collected first because UnregisterView erases from the list, which would break a loop
    // running over it. With `all` false, room-owned objects outlive the player; with `all` true
    // the owner is ignored and they go too.
    for (NetworkView* v : s.views)
        if (!v->PrefabName.empty() && (all || (!v->IsRoomView() && v->OwnerActorNr == owner))) doomed.push_back(v);
    for (NetworkView* v : doomed) {
        UnregisterView(*v);
        if (s.instantiateHandler != nullptr) s.instantiateHandler->OnNetDestroy(*v);
    }
}

void Network::HandleEvent(EventMessage& m) {
    Data& s = S();
    // The view stays null here; remote calls and streams build their own info once the view is
    // found.
    const MessageInfo info{m.Sender, m.ServerTime, nullptr};
    switch (m.Code) {
        case kRpcEventCode: {
            auto call = ReadRpcContent(m.Content);
            NetworkView* view = call ? FindView(call->ViewId) : nullptr;
            if (view == nullptr) {
                Debug::LogWarning(fmt::format("Network: remote call from player {0} for a missing view dropped", m.Sender));
                return;
            }
            Invoke(*view, *call, MessageInfo{m.Sender, m.ServerTime, view});
            return;
        }
        case kInstantiateEventCode: {
            auto call = ReadInstantiateContent(m.Content);
            // An id that is already registered drops the event, so a repeated instantiation makes
            // no second object.
            if (!call || s.instantiateHandler == nullptr || FindView(call->ViewId) != nullptr) {
                Debug::LogError(fmt::format("Network: instantiation from player {0} dropped", m.Sender));
                return;
            }
            const ObjectArray* data = call->Data.Get<ObjectArray>();
            // The owner is worked out from the id, giving 0 for a room id. Instantiate stores the
            // same on the creating client, so both ends agree without the owner being sent.
            InstantiateInfo made{call->Prefab, call->Position, call->Rotation, call->ViewId, ViewIdOwner(call->ViewId),
                                 data != nullptr ? *data : ObjectArray{}, info};
            NetworkView* view = s.instantiateHandler->OnNetInstantiate(made);
            if (view == nullptr) return;
            view->ViewId = made.ViewId;
            view->OwnerActorNr = made.Owner;
            view->PrefabName = made.PrefabName;
            view->InstantiationData = std::move(made.Data);
            RegisterView(*view);
            return;
        }
        case kDestroyEventCode: {
            auto id = ReadDestroyContent(m.Content);
            NetworkView* view = id ? FindView(*id) : nullptr;
            // Dropped without a log, since the view may simply have gone already.
            if (view == nullptr || !SenderControls(*view, m.Sender)) return;
            // Taken off the list before the callbacks, which may end the object and would
            // otherwise leave a dangling pointer behind.
            UnregisterView(*view);
            if (view->PrefabName.empty() && view->OnRemoved) view->OnRemoved();
            else if (s.instantiateHandler != nullptr) s.instantiateHandler->OnNetDestroy(*view);
            return;
        }
        case kObservedStreamEventCode: {
            auto state = ReadStreamContent(m.Content);
            NetworkView* view = state ? FindView(state->ViewId) : nullptr;
            if (view == nullptr || !SenderControls(*view, m.Sender)) return;
            const MessageInfo streamInfo{m.Sender, m.ServerTime, view};
            // The observers read on where the one before stopped, as they wrote.
            s.stream.BeginRead(std::move(state->Items));
            // Each observer must read exactly the items its counterpart wrote, or the next one
            // starts at the wrong place. The list is walked live, so an observer must not add or
            // remove observers during the call.
            for (NetObserved* observed : view->Observed()) observed->OnNetSerializeView(s.stream, streamInfo);
            return;
        }
        default:
            // An internal code without a case above is dropped and not shown to the game's
            // callbacks.
            if (m.Code >= kFirstInternalEventCode) return;
            s.Notify([&m](NetCallbacks& t) {
                if (m.Replayed) t.OnCachedEvent(m.Code, m.Content, m.Sender, m.SenderWasMaster);
                else t.OnEvent(m.Code, m.Content, m.Sender);
            });
    }
}

void Network::SendObservedStreams() {
    Data& s = S();
    // Alone in the room, there is nobody to read the state.
    if (!InRoom() || s.room->PlayerCount() < 2) return;
    const double now = Time();
    if (now < s.nextStreamSend) return;
    // Counted from now and not from the missed due time, so a long frame is followed by one send,
    // not a burst. At a rate of 10, a send due at 5.00 but made at 5.03 puts the next at 5.13.
    s.nextStreamSend = now + 1.0 / s.serializationRate;
    for (NetworkView* view : s.views) {
        // For room views this holds on the master, so streaming them moves with the master role
        // and needs no hand-over step.
        if (view->Observed().empty() || !view->IsMine()) continue;
        s.stream.BeginWrite();
        const MessageInfo info{s.local.ActorNumber, now, view};
        for (NetObserved* observed : view->Observed()) observed->OnNetSerializeView(s.stream, info);
        // Sent unreliably: the next state makes up for a lost one, and resending would only hold
        // up fresher values.
        ActiveBackend()->Send(RaiseEventRequest{kObservedStreamEventCode,
                                                MakeStreamContent({view->ViewId, s.stream.Items()}), {}, false});
    }
}

}  // namespace net
