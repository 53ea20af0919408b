/*
 * Writes the object's position and rotation when the stream is writing; when it is reading,
 * applies a received pose only if both items have the expected type and finite components.
 */
#include "platform/net/transform_view.h"

#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "platform/net/net_stream.h"

namespace net {

namespace {

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(engine::Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace

void TransformView::OnNetSerializeView(NetStream& stream, const MessageInfo& /*info*/) {
    engine::Transform* t = transform();
    if (stream.IsWriting()) {
        stream.SendNext(t->position());
        stream.SendNext(t->rotation());
        return;
    }
    // Both items are taken before any check, so whatever follows in the stream still lines up when
    // this pose is refused or the component is disabled.
    const auto* position = stream.ReceiveNext().Get<engine::Vector3>();
    const auto* rotation = stream.ReceiveNext().Get<engine::Quaternion>();
    if (position == nullptr || rotation == nullptr || !Finite(*position) || !Finite(*rotation)) {
        engine::Debug::LogError("TransformView: a pose without a finite position and rotation was dropped");
        return;
    }
    // Checked after validation, so a bad pose is logged even while disabled.
    if (!enabled()) return;
    t->SetPosition(*position);
    t->SetRotation(*rotation);
}

KR_COMPONENT(TransformView);

}  // namespace net
