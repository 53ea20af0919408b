/*
 * Builds and reads the contents of the package's own events as tables with string keys. Each Make
 * function pairs with a Read function through the same key names and value types, so a change to
 * one side must be made to the other. The readers treat content as unchecked input: a wrong shape
 * gives no value rather than a partly filled record, and extra keys are ignored.
 */
#include "platform/net/internal_events.h"

namespace net {

namespace {

// A missing key and a value of another type both give null, so callers need one check. The pointer
// refers into the table and lasts no longer than the entry does.
template <class T>
const T* Field(const Hashtable& table, std::string_view key) {
    const Value* v = table.Find(key);
    return v != nullptr ? v->Get<T>() : nullptr;
}

}  // namespace

Value MakeRpcContent(const RpcCall& call) {
    return Value(Hashtable{{"viewId", Value(call.ViewId)}, {"method", Value(call.Method)}, {"args", Value(call.Args)}});
}

std::optional<RpcCall> ReadRpcContent(const Value& content) {
    const Hashtable* t = content.Get<Hashtable>();
    if (t == nullptr) return std::nullopt;
    const auto* id = Field<int32_t>(*t, "viewId");
    const auto* method = Field<std::string>(*t, "method");
    const auto* args = Field<ObjectArray>(*t, "args");
    if (id == nullptr || method == nullptr || args == nullptr) return std::nullopt;
    // Copies the fields out, so the call outlives `content`.
    return RpcCall{*id, *method, *args};
}

Value MakeInstantiateContent(const InstantiateCall& call) {
    // `Data` is already a `Value` and goes in unwrapped, whatever type it holds.
    return Value(Hashtable{{"prefab", Value(call.Prefab)},
                           {"position", Value(call.Position)},
                           {"rotation", Value(call.Rotation)},
                           {"viewId", Value(call.ViewId)},
                           {"data", call.Data}});
}

std::optional<InstantiateCall> ReadInstantiateContent(const Value& content) {
    const Hashtable* t = content.Get<Hashtable>();
    if (t == nullptr) return std::nullopt;
    const auto* prefab = Field<std::string>(*t, "prefab");
    const auto* position = Field<engine::Vector3>(*t, "position");
    const auto* rotation = Field<engine::Quaternion>(*t, "rotation");
    const auto* id = Field<int32_t>(*t, "viewId");
    // Looked up without a type, and absent from the check below, because any value is allowed
    // here. A missing key reads as a default `Value`.
    const Value* data = t->Find("data");
    if (prefab == nullptr || position == nullptr || rotation == nullptr || id == nullptr) return std::nullopt;
    return InstantiateCall{*prefab, *position, *rotation, *id, data != nullptr ? *data : Value()};
}

Value MakeDestroyContent(int viewId) { return Value(Hashtable{{"viewId", Value(viewId)}}); }

std::optional<int> ReadDestroyContent(const Value& content) {
    const Hashtable* t = content.Get<Hashtable>();
    // Content that is not a table skips the lookup and ends in the same refusal as a missing id.
    const auto* id = t != nullptr ? Field<int32_t>(*t, "viewId") : nullptr;
    if (id == nullptr) return std::nullopt;
    return *id;
}

Value MakeStreamContent(const ObservedState& state) {
    return Value(Hashtable{{"viewId", Value(state.ViewId)}, {"items", Value(state.Items)}});
}

std::optional<ObservedState> ReadStreamContent(const Value& content) {
    const Hashtable* t = content.Get<Hashtable>();
    if (t == nullptr) return std::nullopt;
    const auto* id = Field<int32_t>(*t, "viewId");
    const auto* items = Field<ObjectArray>(*t, "items");
    // An empty `items` array is accepted; only an absent or wrongly typed one is refused.
    if (id == nullptr || items == nullptr) return std::nullopt;
    return ObservedState{*id, *items};
}

}  // namespace net
