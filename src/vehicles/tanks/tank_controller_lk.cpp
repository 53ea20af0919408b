/*
 * Drives the tank from two smoothed axes instead of the raw input. In each physics step
 * FixedUpdate moves the own tank through MovePlayer, while for a copy it animates the transmission
 * and stores the rotation. MovePlayer first eases xAxisAcceleration and yAxisAcceleration with
 * Accelerate and then derives speed and turn rate from them, so the axes have to be updated before
 * curSpeed and ChooseRotationSpeed. Firing and its sounds are handed to TankShellGun, partly
 * through two dispatcher events that are subscribed once the network set-up is done.
 */
#include "src/vehicles/tanks/tank_controller_lk.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/settings.h"
#include "src/fx/fx_vehicle.h"
#include "src/fx/scenery/skidmarks_point.h"
#include "src/vehicles/base/vehicle_weapon_services.h"
#include "src/vehicles/parts/transmission_controller_lk.h"
#include "src/vehicles/tanks/tank_shell_gun.h"

engine::Task<> TankControllerLK::OnNetInstantiate(net::MessageInfo info) {
    const engine::Ref<TankControllerLK> self(this);
    transmissionController = gameObject()->GetComponent<TransmissionControllerLK>();
    skidmarkPoints.clear();
    for (SkidmarksPoint* point : gameObject()->GetComponentsInChildren<SkidmarksPoint>(true)) skidmarkPoints.emplace_back(point);
    if (const auto* vehicle = gameObject()->GetComponent<FxVehicle>()) {
        stateDispatcher.Init(*vehicle);
        stateDispatcherReady = true;
    }
    co_await TankController::OnNetInstantiate(info);
    // The tank may be destroyed while the base class is waiting. The reference is tested before
    // any member is touched again, so no handler gets subscribed for a dead object.
    if (!self) co_return;
    Dispatcher::Subscribe(EventId::StartBurstFire, {this, &TankControllerLK::OnStartBurstFire}, 3);
    Dispatcher::Subscribe(EventId::ShellHit, {this, &TankControllerLK::OnShellHitSound}, 3);
}

void TankControllerLK::OnDestroy() {
    TankController::OnDestroy();
    // Event and handler have to match the Subscribe calls in OnNetInstantiate, or the dispatcher
    // would keep a handler of a destroyed tank.
    Dispatcher::Unsubscribe(EventId::StartBurstFire, {this, &TankControllerLK::OnStartBurstFire});
    Dispatcher::Unsubscribe(EventId::ShellHit, {this, &TankControllerLK::OnShellHitSound});
}

void TankControllerLK::Update() {
    if (m_isInitialized) TankController::Update();
}

void TankControllerLK::FixedUpdate() {
    if (NetView().ViewId == 0 || !isAvailable) return;
    if (!IsMine()) {
        AnimateClone();
        StoreCloneRotation();
        return;
    }
    MovePlayer();
    // Runs after MovePlayer because it reads the curSpeed and curMaxRotationSpeed set there.
    if (!IsBot()) UpdateSkidmarks();
}

// Easing off and crossing 0 exclude each other, so at most one factor applies. With the default
// throttle values and a step of 0.02 s, building up moves 1.5 * 0.02 = 0.03, letting go 0.03 *
// 0.45 = 0.0135, and reversing 0.03 * 5 = 0.15 until 0 is passed. The default steering inertion of
// 1.2 is above 1, so steering lets go faster than it builds up. MoveTowards does not overshoot the
// target.
float TankControllerLK::Accelerate(float current, float target, float rate, float inertion, bool steering) {
    float step = rate;
    const bool easingOff = (target > current && target <= 0.0f && current < 0.0f) ||
                           (target < current && target >= 0.0f && current > 0.0f);
    if (easingOff) step = rate * inertion;
    if ((current < 0.0f && target > 0.0f) || (current > 0.0f && target < 0.0f)) step *= yAxisChangingDirectionInertion;
    const float dt = engine::Time::fixedDeltaTime();
    if (stateDispatcherReady) {
        if (steering) {
            stateDispatcher.RegisterRotation(current, target);
        } else {
            stateDispatcher.RegisterMovement(current, target, step * dt);
        }
    }
    return engine::Mathf::MoveTowards(current, target, step * dt);
}

float TankControllerLK::RotationSpeed() { return MaxSpeed() * rotationSpeedQualifier * xAxisAcceleration; }

float TankControllerLK::ZoomRotationSpeed() {
    // The cap is applied before the signed steering is multiplied in, so it limits left and right
    // turns alike. With 35 from the speed, a cap of 20 and steering of -0.5 the result is -10.
    return std::min(MaxSpeed() * rotationSpeedQualifier, rotationSpeedInZoom) * xAxisAcceleration;
}

void TankControllerLK::MovePlayer() {
    physics::Rigidbody* body = rb.Get();
    if (!IsMine() || !isAvailable || body == nullptr) return;
    body->SetCenterOfMass(centerOfMass);
    xAxisAcceleration = Accelerate(xAxisAcceleration, XAxisControl(), xAxisAccelerationStep, xAxisInertion, true);
    yAxisAcceleration = Accelerate(yAxisAcceleration, YAxisControl(), yAxisAccelerationStep, yAxisInertion, false);
    curSpeed = MaxSpeed() * yAxisAcceleration;
    if (std::fabs(curSpeed) > MOVEMENT_SPEED_THRESHOLD) MarkActivity("move");
    ChooseRotationSpeed();
    if (IsOnGround()) {
        engine::Vector3 velocity = GroundVelocity(*body);
        // Climbing costs up to half of the upward speed; level or downhill keeps it.
        const float climb = engine::Vector3::Angle(velocity, engine::Vector3::up()) * engine::Mathf::Deg2Rad;
        // The factor is 1.5 minus the cosine of the angle to straight up, held between 0 and 1. A
        // 30 degree climb is 60 degrees from up and gives 1.5 - 0.5 = 1, so nothing is lost up to
        // there; a 45 degree climb keeps about 0.79 and a vertical one 0.5.
        velocity.y *= engine::Mathf::Clamp01(1.5f - std::cos(climb));
        body->SetVelocity(velocity);
        // The throttle input, not the smoothed value, tells reversing.
        ApplyYawRate(*body, YAxisControl() < 0.0f);
    } else {
        PullToGround(*body);
    }
    StoreVehiclePosition();
    if (TransmissionControllerLK* transmission = transmissionController.Get()) transmission->Receive();
}

void TankControllerLK::UpdateSkidmarks() {
    if (Settings::GraphicsLevel() <= GraphicsLevel::mediumQuality) return;
    // Both values have to be small, so a tank turning on the spot still leaves marks. The flag
    // makes Chop run once per halt instead of in every step.
    if (std::fabs(curSpeed) < SKIDMARK_SPEED_THRESHOLD && std::fabs(curMaxRotationSpeed) < SKIDMARK_SPEED_THRESHOLD) {
        if (isChoppedSkidmarks) return;
        for (const engine::Ref<SkidmarksPoint>& point : skidmarkPoints) {
            if (SkidmarksPoint* p = point.Get()) p->Chop();
        }
        isChoppedSkidmarks = true;
        return;
    }
    isChoppedSkidmarks = false;
    for (const engine::Ref<SkidmarksPoint>& point : skidmarkPoints) {
        SkidmarksPoint* p = point.Get();
        if (p == nullptr) continue;
        if (p->CheckGroundContact()) {
            p->Draw();
        } else {
            p->Chop();
        }
    }
}

void TankControllerLK::AnimateClone() {
    TransmissionControllerLK* transmission = transmissionController.Get();
    if (transmission == nullptr) return;
    // Local z is the motion along the nose and local y the yaw, so a copy needs no player input to
    // turn its transmission.
    transmission->Spin(LocalVelocity().z);
    transmission->Turn(LocalAngularVelocity().y);
}

// The own tank asks its rigidbody. For a copy the rate comes from cloneRotation, which
// StoreCloneRotation feeds in each physics step.
engine::Vector3 TankControllerLK::AngularVelocity() {
    if (NetView().ViewId == 0) return {};
    if (IsMine()) return rb ? rb->angularVelocity() : engine::Vector3{};
    return cloneRotation.AngularVelocity(engine::Time::deltaTime());
}

void TankControllerLK::Respawn(engine::Vector3 position, engine::Quaternion rotation, bool restoreLife) {
    TankController::Respawn(position, rotation, restoreLife);
    // Without this the revived tank would start with the throttle and steering it had before and
    // roll on while they ease off.
    xAxisAcceleration = 0.0f;
    yAxisAcceleration = 0.0f;
}

// Replaces the ray shot: TankController::PrimaryFire is not called here, and TankShellGun gets the
// prefab name found through primaryShellInfo.
bool TankControllerLK::PrimaryFire() {
    std::string shellName;
    if (primaryShellInfo != nullptr) shellName = UpwardLink<VehicleWeaponServices>::Get().Facts(*primaryShellInfo).shellPrefabName;
    return TankShellGun::Fire(*this, std::move(shellName));
}

void TankControllerLK::StartBurst() { TankShellGun::AnnounceShot(*this); }

void TankControllerLK::PlayExplosionSound() { TankShellGun::PlayExplosionSound(*this); }

void TankControllerLK::OnStartBurstFire(EventId /*id*/, EventInfo* info) { TankShellGun::ReplayAnnouncedShot(*this, info); }

void TankControllerLK::OnShellHitSound(EventId /*id*/, EventInfo* info) { TankShellGun::PlayHitSound(*this, info); }

KR_DERIVED_COMPONENT(TankControllerLK, TankController, KR_FIELD(idleSound), KR_FIELD(trackSound),
                     KR_FIELD(accelerationSound), KR_FIELD(reverseSound), KR_FIELD(collisionSound),
                     KR_FIELD(rotationSound), KR_FIELD(reloadingSound), KR_FIELD(xAxisAccelerationStep),
                     KR_FIELD(yAxisAccelerationStep), KR_FIELD(xAxisInertion), KR_FIELD(yAxisInertion),
                     KR_FIELD(yAxisChangingDirectionInertion), KR_FIELD(rotationSpeedInZoom));
