// `TransformView`: the networking package's transform-view component. It carries its object's
// position and rotation in the stream of the network view that observes it: the owner writes both
// at every send, and every other client takes the received pose at once, without smoothing. While
// the component is disabled a copy still reads its items (the stream's order must hold) but leaves
// the object where it is. The object owns it; the view that observes it must outlive neither.
// Main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/net/network_view.h"

namespace net {

class TransformView : public engine::Behaviour, public NetObserved {
public:
    // Item layout of one send: position (Vector3), rotation (Quaternion).
    void OnNetSerializeView(NetStream& stream, const MessageInfo& info) override;
};

}  // namespace net
