/*
 * Drives the tank through wheel colliders: it sets motor, brake and steering on them and lets the
 * physics produce the motion. Update turns the input into states such as isBrake and
 * isRotateOnPlace, and FixedUpdate runs MovePlayer, which uses those states and writes back the
 * speed that the next Update reads. CalculateSpeedLimits supplies the squared speeds at which the
 * motor fades out and is run again whenever turning on the spot begins or ends. Copies get no
 * driving step; they only measure their speed and store their rotation.
 */
#include "src/vehicles/tanks/tank_controller_ug.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/system_info.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/core/event_payloads.h"
#include "src/fx/fx_vehicle.h"
#include "src/fx/scenery/skidmarks_point.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_weapon_services.h"
#include "src/vehicles/parts/transform_validate.h"
#include "src/vehicles/parts/wheel_ug.h"

namespace {

// Angular velocity is in radians per second, while AngleAxis takes degrees.
constexpr float kRadToDeg = 57.29578f;

// Visits left and right wheel of each axle and skips a missing wheel or collider, so the callers
// can use both references without a test.
template <class Visit>
void ForEachWheel(std::vector<AxleInfo>& axles, Visit visit) {
    for (AxleInfo& axle : axles) {
        for (WheelUG* wheel : {axle.leftWheel.Get(), axle.rightWheel.Get()}) {
            if (wheel == nullptr) continue;
            if (physics::WheelCollider* col = wheel->col.Get()) visit(axle, *wheel, *col);
        }
    }
}

}  // namespace

engine::Task<> TankControllerUG::OnNetInstantiate(net::MessageInfo info) {
    const engine::Ref<TankControllerUG> self(this);
    skidmarkPoints.clear();
    for (SkidmarksPoint* point : gameObject()->GetComponentsInChildren<SkidmarksPoint>(true)) skidmarkPoints.emplace_back(point);
    if (const auto* vehicle = gameObject()->GetComponent<FxVehicle>()) {
        stateDispatcher.Init(*vehicle);
        stateDispatcherReady = true;
    }
    co_await TankController::OnNetInstantiate(info);
    // The tank may be gone after the wait, so nothing of it is touched before this test.
    if (!self) co_return;
    if (physics::Rigidbody* body = rb.Get()) {
        body->SetCollisionDetectionMode(IsMine() ? physics::CollisionDetectionMode::ContinuousDynamic
                                                 : physics::CollisionDetectionMode::Continuous);
    }
    SetUpWheelColliders();
    // Needs data for MaxSpeed; without it all limits become 0.
    CalculateSpeedLimits();
}

void TankControllerUG::SetUpWheelColliders() {
    const bool handheld = engine::SystemInfo::deviceType() == engine::DeviceType::Handheld;
    ForEachWheel(axleInfos, [&](const AxleInfo& axle, WheelUG& wheel, physics::WheelCollider& col) {
        // Only the last value of each friction set comes from the axle, so grip is tuned per axle
        // while the rest is the same for all wheels.
        col.SetForwardFriction({0.4f, 1.0f, 0.8f, 0.5f, axle.forwardGrip});
        col.SetSidewaysFriction({0.2f, 1.0f, 0.5f, 0.75f, axle.sideGrip});
        // This scales the collider's current value, so the set-up should run once per collider: a
        // second run would divide by 10 again.
        col.SetWheelDampingRate(col.wheelDampingRate() / 10.0f);
        col.SetSuspensionDistance(axle.suspensionHeight);
        col.SetSuspensionSpring({suspSpring, suspDamping, suspTarget});
        wheel.isSteering = axle.steering;
        wheel.limitVisualAngle = axle.limitVisualAngle;
        wheel.maxVisualAngle = axle.maxVisualAngle;
        if (!handheld) col.ConfigureVehicleSubsteps(5.0f, 10, 10);
    });
}

// MaxSpeed is in km/h and the limits are in m/s. For 36 km/h maxV is 10 and the fade starts at 8,
// which gives a squared start of 64 and a range of 100 - 64 = 36. Working with squares lets
// MovePlayer compare without a square root.
void TankControllerUG::CalculateSpeedLimits() {
    const float maxV = data != nullptr ? MaxSpeed() / 3.6f : 0.0f;
    const float dsv = 0.8f * maxV;
    dragMaxVelocity = maxV;
    sqrDragStartVelocity = dsv * dsv;
    sqrDragVelocityRange = dragMaxVelocity * dragMaxVelocity - sqrDragStartVelocity;
    sqrMaxVelocity = maxV * maxV;
    if (!isRotateOnPlace) return;
    // On the spot the squares themselves shrink to a tenth. In the example the fade starts at 6.4
    // and ends at 10, which is about 2.5 to 3.2 m/s.
    dragMaxVelocity *= 0.1f;
    sqrDragStartVelocity *= 0.1f;
    sqrDragVelocityRange *= 0.1f;
    sqrMaxVelocity *= 0.1f;
}

void TankControllerUG::SetIsRotateOnPlace(bool value) {
    if (value == isRotateOnPlace) return;
    isRotateOnPlace = value;
    // The limits are worked out afresh from MaxSpeed, so the factor 0.1 does not pile up over
    // repeated switches.
    CalculateSpeedLimits();
}

void TankControllerUG::Update() {
    if (!m_isInitialized) return;
    TankController::Update();
    physics::Rigidbody* body = rb.Get();
    if (!IsMine()) {
        // A copy does not run MovePlayer, so its speed along the nose is taken from the rigidbody
        // here.
        speed = body != nullptr ? engine::Vector3::Dot(body->velocity(), transform()->forward()) : 0.0f;
        speedKmH = speed * 3.6f;
        StoreCloneRotation();
        return;
    }
    UpdateControlState();
    if (IsBot()) return;
    StoreVehiclePosition();
    DrawSkidmarks();
}

void TankControllerUG::DrawSkidmarks() {
    if (std::fabs(speed) < SKIDMARK_SPEED_THRESHOLD) {
        if (skidmarksChopped) return;
        for (const engine::Ref<SkidmarksPoint>& point : skidmarkPoints) {
            if (point) point->Chop();
        }
        skidmarksChopped = true;
        return;
    }
    skidmarksChopped = false;
    for (const engine::Ref<SkidmarksPoint>& point : skidmarkPoints) {
        if (!point) continue;
        if (point->CheckGroundContact()) point->Draw();
        else point->Chop();
    }
}

void TankControllerUG::UpdateControlState() {
    const float y = YAxisControl();
    const float x = XAxisControl();
    isYControl = !engine::Mathf::Approximately(y, 0.0f);
    isXControl = !engine::Mathf::Approximately(x, 0.0f);
    if (stateDispatcherReady) stateDispatcher.RegisterMovement(y);
    isStopped = std::fabs(speed) < stopSpeed;
    // Standing without throttle holds the brake. While moving, only throttle against the motion
    // brakes, so a released throttle lets the tank coast. Standing with throttle falls through to
    // the last branch, which gives false, and the tank can start.
    if (isStopped && !isYControl) {
        isBrake = true;
    } else if (speed > stopSpeed) {
        isBrake = y < 0.0f;
    } else {
        isBrake = speed < -stopSpeed && y > 0.0f;
    }
    // Turning on the spot begins only from a standstill with steering alone. It ends on throttle
    // or released steering, not on speed, so the motion of the turn itself does not break it off.
    if (!isRotateOnPlace && isStopped && isXControl && !isYControl) SetIsRotateOnPlace(true);
    if (isRotateOnPlace && (isYControl || !isXControl)) SetIsRotateOnPlace(false);
}

void TankControllerUG::FixedUpdate() {
    physics::Rigidbody* body = rb.Get();
    if (NetView().ViewId == 0 || !isAvailable || !IsMine() || body == nullptr) return;
    // A rigidbody with NaN values gets no driving step, as the NaN would spread into speed, torque
    // and forces.
    if (TransformValidate::IsNaNinRigidbody(*gameObject(), *body)) return;
    MovePlayer();
}

void TankControllerUG::MovePlayer() {
    physics::Rigidbody* body = rb.Get();
    if (body == nullptr) return;
    const engine::Vector3 forward = transform()->forward();
    const engine::Vector3 up = transform()->up();
    const engine::Vector3 velocity = body->velocity();
    speed = engine::Vector3::Dot(velocity, forward);
    speedKmH = speed * 3.6f;
    if (!engine::Mathf::Approximately(speed, 0.0f)) MarkActivity("move");
    const float y = YAxisControl();
    const float x = XAxisControl();
    motor = engineTorque * y * 10.0f;
    // Throttle decides first: forward is never reversing, backward always is. Without throttle a
    // tank rolling backwards counts as reversing. It matters only when the player inverts the
    // steering.
    const bool reverseSteering = y > 0.0f ? false : (y < 0.0f || speed < 0.0f);
    steeringHandle = steeringSensitivity * x * (reverseSteering && ProfileInfo::isInvert ? -1.0f : 1.0f);
    // The motor takes the size of the steering input and the wheel angle takes its sign, so both
    // turns push forward. The angle is doubled but capped: a sensitivity of 30 gives 60, and 40
    // gives 70. The brake must be cleared, since UpdateControlState sets it for a standing tank
    // without throttle.
    if (isRotateOnPlace) {
        motor = engineTorque * rotationSpeedQualifier * std::fabs(x);
        steeringHandle = std::min(2.0f * steeringSensitivity, 70.0f) * x;
        isBrake = false;
    }
    // The wheels follow by at most steeringBacklash per physics step and snap when closer than
    // that, which avoids swinging around the goal. With a backlash of 2 and a goal of 5 the angle
    // goes 0, 2, 4, 5.
    if (std::fabs(steering - steeringHandle) < steeringBacklash) {
        steering = steeringHandle;
    } else {
        steering += steeringHandle > steering ? steeringBacklash : -steeringBacklash;
    }
    vSqr = velocity.sqrMagnitude();
    // In the 36 km/h example, 9 m/s gives (81 - 64) / 36 = 0.47, so 53 percent of the torque is
    // left; from 10 m/s on there is none. The square drops the sign, so reversing has the same
    // limit.
    if (vSqr > sqrDragStartVelocity) {
        stopCoeff = (vSqr - sqrDragStartVelocity) / sqrDragVelocityRange;
        motor *= engine::Mathf::Clamp01(1.0f - stopCoeff);
    }
    ForEachWheel(axleInfos, [&](const AxleInfo& axle, WheelUG&, physics::WheelCollider& col) {
        if (axle.motor) col.SetMotorTorque(motor);
        if (axle.steering) {
            col.SetSteerAngle(steering * axle.steerQualifier);
        } else {
            col.SetSteerAngle(0.0f);
            // Has to follow the motor line above, as it overrides that torque: on the spot only
            // steered axles with a motor push.
            if (isRotateOnPlace) col.SetMotorTorque(0.0f);
        }
        col.SetBrakeTorque(isBrake ? brakingPower : 0.0f);
    });
    // The pull grows with the square of the speed and acts along the tank's own down direction, so
    // it presses the tank onto a slope too.
    force = downForce * vSqr;
    body->AddForceAtPosition(-up * force, transform()->position());
    body->AddTorque(StabiliserTorque(up, body->angularVelocity()) * stabilitySpeed * stabilitySpeed);
}

// Predicts where the tank's up will point after stability / stabilitySpeed seconds at the present
// spin and returns the torque axis that turns it back to world up. Reacting to the prediction
// damps swinging. The cross product grows with the sine of the tilt, and stabilitySpeed must not
// be 0.
engine::Vector3 TankControllerUG::StabiliserTorque(engine::Vector3 up, engine::Vector3 angularVelocity) const {
    const float angle = angularVelocity.magnitude() * kRadToDeg * stability / stabilitySpeed;
    const engine::Vector3 predictedUp = engine::Quaternion::AngleAxis(angle, angularVelocity) * up;
    engine::Vector3 torque = engine::Vector3::Cross(predictedUp, engine::Vector3::up());
    // Near upside down the sine goes back towards 0 and the torque would fade just when it is
    // needed. Below -0.85, a tilt of more than about 148 degrees, a fixed torque takes over x, in
    // the direction in which the tank already turns.
    if (engine::Vector3::Dot(up, engine::Vector3::up()) < -0.85f) {
        torque.x = returnToUpTorque * engine::Mathf::Sign(angularVelocity.x);
    }
    return torque;
}

void TankControllerUG::Respawn(engine::Vector3 position, engine::Quaternion rotation, bool restoreLife) {
    TankController::Respawn(position, rotation, restoreLife);
    if (IsMain()) ResetPhysics();
}

void TankControllerUG::OnTankKilledForMain(EventId id, EventInfo* info) {
    const auto* killed = dynamic_cast<const EventInfo_III*>(info);
    // Deaths of other tanks are ignored here and do not reach the base class either.
    if (killed == nullptr || data == nullptr || killed->int1 != data->playerId) return;
    TankController::OnTankKilledForMain(id, info);
    if (IsMine()) ResetPhysics();
}

// Once the tank is not available, FixedUpdate no longer writes to the wheels, so they would keep
// their last torque and angle. Clearing them and the body's motion keeps the old drive from
// carrying over.
void TankControllerUG::ResetPhysics() {
    if (physics::Rigidbody* body = rb.Get()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->ResetInertiaTensor();
    }
    ForEachWheel(axleInfos, [](const AxleInfo&, WheelUG&, physics::WheelCollider& col) {
        col.SetMotorTorque(0.0f);
        col.SetBrakeTorque(0.0f);
        col.SetSteerAngle(0.0f);
    });
}

KR_DERIVED_COMPONENT(TankControllerUG, TankController, KR_FIELD(shellPrefabName), KR_FIELD(collisionSound),
                     KR_FIELD(reloadingSound), KR_FIELD(axleInfos), KR_FIELD(engineTorque), KR_FIELD(brakingPower),
                     KR_FIELD(steeringSensitivity), KR_FIELD(suspSpring), KR_FIELD(suspDamping), KR_FIELD(suspTarget),
                     KR_FIELD(downForce), KR_FIELD(stopSpeed), KR_FIELD(stability), KR_FIELD(stabilitySpeed),
                     KR_FIELD(returnToUpTorque), KR_FIELD(steeringBacklash));

float TankControllerUG::TurretAxisControl() {
    const float axis = VehicleController::TurretAxisControl();
    AimingController* aiming = GetAimingController();
    if (aiming == nullptr) return axis;
    VehicleWeaponServices& weapons = UpwardLink<VehicleWeaponServices>::Get();
    // Auto-aim turns the turret only while the player leaves the axis at 0 and the turret is not
    // being centred. Otherwise auto-aim is reset and the player's axis is returned.
    if (engine::Mathf::Approximately(axis, 0.0f) && !TurretCentering()) return weapons.Aim(*aiming).turretRotationAutoaim;
    weapons.ResetAutoaim(*aiming);
    return axis;
}
