// Contents of the package's own events: remote calls, instantiation, destruction and the observed
// stream, as hashtables with fixed keys. The client, the scripted peers and the room service's view
// rules all read them through these functions, so the layout lives in one place. Stateless; any thread.
#pragma once

#include <optional>
#include <string>

#include "platform/net/value.h"

namespace net {

struct RpcCall {
    int ViewId = 0;
    std::string Method;
    ObjectArray Args;
};

struct InstantiateCall {
    std::string Prefab;
    engine::Vector3 Position;
    engine::Quaternion Rotation;
    int ViewId = 0;
    Value Data;  // instantiation data: an object array, or null
};

struct ObservedState {
    int ViewId = 0;
    ObjectArray Items;
};

//   rpc:         {"viewId": Int, "method": String, "args": ObjectArray}
//   instantiate: {"prefab": String, "position": Vector3, "rotation": Quaternion, "viewId": Int, "data": any}
//   destroy:     {"viewId": Int}
//   stream:      {"viewId": Int, "items": ObjectArray}
Value MakeRpcContent(const RpcCall& call);
std::optional<RpcCall> ReadRpcContent(const Value& content);
Value MakeInstantiateContent(const InstantiateCall& call);
std::optional<InstantiateCall> ReadInstantiateContent(const Value& content);
Value MakeDestroyContent(int viewId);
std::optional<int> ReadDestroyContent(const Value& content);
Value MakeStreamContent(const ObservedState& state);
std::optional<ObservedState> ReadStreamContent(const Value& content);

}  // namespace net
