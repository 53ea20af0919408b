// The Ugrastan tank's own stream: steering, availability and turret yaw (the pose travels in the
// transform view beside it), and the copies that turn their turret and steer their wheels from it.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/debug.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/net/net_stream.h"
#include "platform/net/network.h"
#include "platform/net/transform_view.h"
#include "platform/physics/rigidbody.h"
#include "src/core/dispatcher.h"
#include "src/vehicles/base/vehicle_sender_check.h"
#include "src/vehicles/tanks/tank_controller_ug.h"

namespace {

constexpr float kDegToRad = 0.017453292f;

// Truncated towards zero, as the stream's 16-bit item holds it.
std::int16_t StreamedSteering(float steering) {
    // Whole degrees only: 19.8 is sent as 19 and -19.8 as -19. The clamp has to come before the
    // cast, because casting a float outside the 16-bit range is undefined.
    return static_cast<std::int16_t>(std::clamp(std::trunc(steering), -32768.0f, 32767.0f));
}

}  // namespace

void TankControllerUG::Awake() {
    TankController::Awake();
    m_netTransformView = gameObject()->GetComponent<net::TransformView>();
    if (net::TransformView* view = m_netTransformView.Get()) NetView().AddObserved(view);
    Dispatcher::Subscribe(EventId::StartBurstFire, {this, &TankControllerUG::OnStartBurstFire}, 3);
    Dispatcher::Subscribe(EventId::ShellHit, {this, &TankControllerUG::OnShellHitSound}, 3);
}

// Undoes `Awake` with the same event and method pairs, before the base tears down its own part.
void TankControllerUG::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::StartBurstFire, {this, &TankControllerUG::OnStartBurstFire});
    Dispatcher::Unsubscribe(EventId::ShellHit, {this, &TankControllerUG::OnShellHitSound});
    if (net::TransformView* view = m_netTransformView.Get()) NetView().RemoveObserved(view);
    TankController::OnDestroy();
}

void TankControllerUG::OnNetSerializeView(net::NetStream& stream, const net::MessageInfo& info) {
    // The order and types written here (16-bit integer, bool, float) are what `ReadStream`
    // expects, so change both together. The yaw is sent only with a turret, and the reader decides
    // by its own turret whether to take it.
    if (stream.IsWriting()) {
        if (!IsMine()) return;
        stream.SendNext(StreamedSteering(steering));
        stream.SendNext(isAvailable);
        if (engine::Transform* t = Turret()) stream.SendNext(t->localEulerAngles().y);
        return;
    }
    if (IsMine() || !VehicleSenderCheck::FromOwnerOrMaster(*this, info.Sender, "a state of the stream")) return;
    ReadStream(stream, info);
}

void TankControllerUG::ReadStream(net::NetStream& stream, const net::MessageInfo& info) {
    engine::Transform* turretTransform = Turret();
    const auto* steer = stream.ReceiveNext().Get<std::int16_t>();
    const auto* available = stream.ReceiveNext().Get<bool>();
    const float* yaw = turretTransform != nullptr ? stream.ReceiveNext().Get<float>() : nullptr;
    // All items are taken and checked before any field changes, so a bad state leaves the copy as
    // it was.
    if (steer == nullptr || available == nullptr || (turretTransform != nullptr && (yaw == nullptr || !std::isfinite(*yaw)))) {
        Log("a state of the stream with a missing, mistyped or not finite item was dropped");
        return;
    }
    MarkActivity("stream");
    correctSteering = *steer;
    // Compares with the old availability, so it must stay ahead of `SetIsAvailable`; after that
    // call the change from out of play to in play could no longer be seen.
    m_prepareTeleport = *available && !isAvailable;
    if (!isLockedAvailability) SetIsAvailable(*available);
    if (turretTransform != nullptr) correctTurretAngle = *yaw;

    // Shifts from the oldest slot down to free slot 0 for the newest state; running upwards would
    // copy state 0 into every slot. Stopping at 1 also keeps the unsigned index from wrapping.
    for (std::size_t i = kBufferedStates - 1; i >= 1; --i) m_BufferedState[i] = m_BufferedState[i - 1];
    m_BufferedState[0] = {info.Timestamp, correctPosition, correctRotation, correctVelocity, correctTurretAngle,
                          correctSteering, *available};
    m_TimestampCount = std::min(m_TimestampCount + 1, static_cast<std::int32_t>(kBufferedStates));
    for (std::int32_t i = 0; i + 1 < m_TimestampCount; ++i) {
        // Newest first means timestamps must not rise with the index. A breach is only logged, and
        // the state stays in the buffer.
        if (m_BufferedState[i].timestamp < m_BufferedState[i + 1].timestamp) engine::Debug::Log("State inconsistent");
    }

    if (!m_prepareTeleport) return;
    transform()->SetPosition(kTeleportPoint);
    // Sets the yaw in one step, so the turret does not swing round from its old angle when the
    // copy comes into play.
    if (turretTransform != nullptr) turretTransform->SetLocalEulerAngles({0.0f, correctTurretAngle, 0.0f});
    m_prepareTeleport = false;
    if (net::TransformView* view = m_netTransformView.Get()) {
        view->SetEnabled(false);
        StartRoutine(EnableTransformViewAsync());
    }
}

engine::Routine TankControllerUG::EnableTransformViewAsync() {
    co_yield engine::WaitRealtime{TRANSFORM_VIEW_PAUSE};
    // Asks the reference again after the wait, since the view may have been destroyed meanwhile.
    if (net::TransformView* view = m_netTransformView.Get()) view->SetEnabled(true);
}

void TankControllerUG::MoveClone() {
    engine::Transform* turretTransform = Turret();
    if (isExploded) {
        if (turretTransform != nullptr) turretTransform->SetLocalRotation(engine::Quaternion::identity());
        return;
    }
    // An empty buffer holds no state: nothing to turn towards.
    if (m_TimestampCount == 0) return;
    // Copies are shown slightly in the past, so that there is usually a newer state to turn
    // towards.
    const double backTime = net::Network::Time() - interpolationBackTime;
    const State& newest = m_BufferedState[0];
    if (newest.timestamp > backTime) {
        std::int32_t i = m_TimestampCount - 1;
        for (std::int32_t k = 0; k < m_TimestampCount; ++k) {
            if (m_BufferedState[k].timestamp <= backTime) {
                i = k;
                break;
            }
        }
        // The state just after `backTime`. With timestamps 10.3, 10.2 and 10.1 and a `backTime` of
        // 10.15, the loop stops at index 2 and index 1 (10.2) is the target. The `max` matters
        // when the buffer holds a single state.
        const State& newer = m_BufferedState[std::max(i - 1, 0)];
        const float maxTurn = CLONE_TURN_SPEED * engine::Time::deltaTime();
        // Goes the short way round, at most 180 degrees a second: 3.6 degrees in a frame of 0.02
        // s.
        cloneSteer = engine::Mathf::MoveTowardsAngle(cloneSteer, newer.steering, maxTurn);
        if (turretTransform != nullptr) {
            const float yaw = engine::Mathf::MoveTowardsAngle(turretTransform->localEulerAngles().y, newer.tRot, maxTurn);
            turretTransform->SetLocalEulerAngles({0.0f, yaw, 0.0f});
        }
        return;
    }
    // Even the newest state is as old as `backTime` or older, so its angles are taken over at
    // once, without the turn limit.
    cloneSteer = newest.steering;
    if (turretTransform != nullptr) turretTransform->SetLocalEulerAngles({0.0f, newest.tRot, 0.0f});
}

void TankControllerUG::StoreCloneRotation() {
    const engine::Quaternion current = transform()->rotation();
    // The turn that leads from the last rotation to the current one in world space.
    // `AngularVelocity` divides it by one frame's time, so the result holds only if this runs once
    // a frame.
    const engine::Quaternion delta = current * engine::Quaternion::Inverse(lastRotation);
    delta.ToAngleAxis(deltaRotationMagnitude, deltaRotationAxis);
    lastRotation = current;
}

engine::Vector3 TankControllerUG::AngularVelocity() {
    if (NetView().ViewId == 0) return {};
    if (IsMine()) return rb ? rb->angularVelocity() : engine::Vector3{};
    const float dt = engine::Time::deltaTime();
    if (dt <= 0.0f) return {};
    // Degrees per frame become radians per second: 1.8 degrees in 0.02 s is 90 degrees a second,
    // about 1.57.
    return deltaRotationAxis * (deltaRotationMagnitude / dt * kDegToRad);
}
