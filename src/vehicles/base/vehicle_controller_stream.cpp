// The base state stream: the owner writes its vehicle's state, every other client buffers the
// last 20 states and shows the copy where the owner was `interpolationBackTime` ago.
#include <cmath>

#include "platform/engine/debug.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/net/net_stream.h"
#include "platform/net/network.h"
#include "platform/physics/rigidbody.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/base/vehicle_sender_check.h"

// Carries a vehicle's state from its owner to the copies and turns it into smooth motion there.
// The owner writes pose, velocity, availability and, with a turret, its yaw; a receiver checks the
// sender, lets ReadState() validate the items and puts the state at the front of m_BufferedState.
// MoveClone() later reads that buffer each frame, newest entry first, to set availability and
// pose. Writer and reader must keep the same item order.
void VehicleController::OnNetSerializeView(net::NetStream& stream, const net::MessageInfo& info) {
    if (stream.IsWriting()) {
        if (!IsMine()) return;
        stream.SendNext(transform()->position());
        stream.SendNext(transform()->rotation());
        // Zero is sent when there is no body, so the items after it keep their places.
        stream.SendNext(rb ? rb->velocity() : engine::Vector3{});
        stream.SendNext(isAvailable);
        if (engine::Transform* t = Turret()) stream.SendNext(t->localEulerAngles().y);
        return;
    }
    if (IsMine()) return;
    if (!VehicleSenderCheck::FromOwnerOrMaster(*this, info.Sender, "a state of the stream")) return;
    State state;
    if (!ReadState(stream, state)) return;
    correctPosition = state.pos;
    correctRotation = state.rot;
    correctVelocity = state.vel;
    if (Turret() != nullptr) correctTurretAngle = state.tRot;
    // Shifts from the back; going forward would copy entry 0 over all the others.
    for (std::size_t i = kBufferedStates - 1; i >= 1; --i) m_BufferedState[i] = m_BufferedState[i - 1];
    state.timestamp = info.Timestamp;
    // Without a turret this keeps the angle already held instead of the 0 that ReadState() filled
    // in.
    state.tRot = correctTurretAngle;
    m_BufferedState[0] = state;
    m_TimestampCount = std::min(m_TimestampCount + 1, static_cast<std::int32_t>(kBufferedStates));
    // Timestamps should fall with the index. A breach is only logged, and the order is left alone.
    for (std::int32_t i = 0; i + 1 < m_TimestampCount; ++i) {
        if (m_BufferedState[i].timestamp < m_BufferedState[i + 1].timestamp) engine::Debug::Log("State inconsistent");
    }
}

// Takes all items before judging them. On failure `state` is untouched; on success the caller
// still has to set the timestamp.
bool VehicleController::ReadState(net::NetStream& stream, State& state) {
    const auto* pos = stream.ReceiveNext().Get<engine::Vector3>();
    const auto* rot = stream.ReceiveNext().Get<engine::Quaternion>();
    const auto* vel = stream.ReceiveNext().Get<engine::Vector3>();
    const auto* available = stream.ReceiveNext().Get<bool>();
    const float* yaw = Turret() != nullptr ? stream.ReceiveNext().Get<float>() : nullptr;
    const bool whole = pos != nullptr && rot != nullptr && vel != nullptr && available != nullptr &&
                       (Turret() == nullptr || yaw != nullptr);
    if (!whole || !VehicleSenderCheck::Finite(*pos) || !VehicleSenderCheck::Finite(*rot) || !VehicleSenderCheck::Finite(*vel) || (yaw != nullptr && !std::isfinite(*yaw))) {
        Log("a state of the stream with a missing, mistyped or not finite item was dropped");
        return false;
    }
    state = {0.0, *pos, *rot, *vel, yaw != nullptr ? *yaw : 0.0f, 0.0f, *available};
    return true;
}

// True only between the arrival of an available state and its application to this copy.
bool VehicleController::IsRespawned() const { return !isAvailable && m_BufferedState[0].isAvailable; }

// With equal entries, interpolation yields the new pose and cannot slide the copy from its old
// place to the spawn point.
void VehicleController::ForgetBufferedStates() {
    for (std::size_t i = 1; i < kBufferedStates; ++i) m_BufferedState[i] = m_BufferedState[0];
}

void VehicleController::MoveClone() {
    // Nothing to show before the first state: an empty entry is no pose.
    if (m_TimestampCount == 0) return;
    const State& newest = m_BufferedState[0];
    // Must be read before SetIsAvailable(), which would make it false.
    const bool respawned = IsRespawned();
    if (!isLockedAvailability) SetIsAvailable(newest.isAvailable);
    engine::Transform* turretTransform = Turret();
    if (respawned || isExploded) {
        if (respawned) ForgetBufferedStates();
        transform()->SetPosition(newest.pos);
        transform()->SetRotation(newest.rot);
        if (turretTransform != nullptr) turretTransform->SetLocalEulerAngles(engine::Vector3{});
        return;
    }
    // With a delay of 0.2 s at time 100.0, the moment shown is 99.8. Between states at 99.7 and
    // 99.9, t is 0.1 / 0.2 = 0.5, halfway.
    const double backTime = net::Network::Time() - interpolationBackTime;
    if (newest.timestamp > backTime) {
        std::int32_t j = m_TimestampCount - 1;
        for (std::int32_t i = 0; i < m_TimestampCount; ++i) {
            if (m_BufferedState[i].timestamp <= backTime) {
                j = i;
                break;
            }
        }
        const State& older = m_BufferedState[j];
        // With one state j is 0, both ends are the same entry and t becomes 0.
        const State& newer = m_BufferedState[std::max(j - 1, 0)];
        const double length = newer.timestamp - older.timestamp;
        const float t = length > 0.0001 ? static_cast<float>((backTime - older.timestamp) / length) : 0.0f;
        transform()->SetPosition(engine::Vector3::Lerp(older.pos, newer.pos, t));
        transform()->SetRotation(engine::Quaternion::Slerp(older.rot, newer.rot, t));
        if (rb) rb->SetVelocity(engine::Vector3::Lerp(older.vel, newer.vel, t));
        if (turretTransform != nullptr) {
            turretTransform->SetLocalEulerAngles({0.0f, engine::Mathf::MoveTowardsAngle(older.tRot, newer.tRot, t), 0.0f});
        }
        return;
    }
    // The newest state is already older than the moment shown, so it is held without
    // extrapolation.
    transform()->SetPosition(newest.pos);
    transform()->SetRotation(newest.rot);
    if (rb) rb->SetVelocity(newest.vel);
    if (turretTransform != nullptr) turretTransform->SetLocalEulerAngles({0.0f, newest.tRot, 0.0f});
}
