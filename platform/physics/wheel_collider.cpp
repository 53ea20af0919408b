/*
 * Simulates a vehicle wheel as a cast down from its mount, with a spring, tyre grip and a spin
 * speed. OnEnable repairs bad settings, enters the wheel in the physics world and attaches it to
 * the nearest Rigidbody on its object or above. Simulate then turns each step's cast into one
 * force on that body and keeps the contact, compression and spin that GetGroundHit and
 * GetWorldPose report. Wheels on the same body share its wheel list, which divides the mass
 * between them, and its sub-step settings. The force is only queued on the body and takes effect
 * at its next integration.
 */
#include "platform/physics/wheel_collider.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace physics {

// These fields are filled without going through the setters, which is why OnEnable checks them
// again. Motor torque, brake torque and steer angle are not registered.
const bool WheelCollider::s_registered = engine::ComponentRegistry::RegisterClass<WheelCollider, void>(
    engine::ComponentRegistry::Kind::Component, "WheelCollider",
    {engine::MakeField("mass", &WheelCollider::m_mass), engine::MakeField("radius", &WheelCollider::m_radius),
     engine::MakeField("wheelDampingRate", &WheelCollider::m_wheelDampingRate),
     engine::MakeField("suspensionDistance", &WheelCollider::m_suspensionDistance),
     engine::MakeField("forceAppPointDistance", &WheelCollider::m_forceAppPointDistance),
     engine::MakeField("center", &WheelCollider::m_center),
     engine::MakeField("suspensionSpring", &WheelCollider::m_suspensionSpring),
     engine::MakeField("forwardFriction", &WheelCollider::m_forwardFriction),
     engine::MakeField("sidewaysFriction", &WheelCollider::m_sidewaysFriction)});

namespace {

// Below this ground speed slips are measured against it, so a standing wheel has finite slip.
constexpr float kSlipSpeedFloor = 1.0f;
// Share of the contact's sliding that grip takes out per step. Each wheel sees only its share of
// the mass while its push also turns the body, so taking it all out at once would overshoot and
// jitter; gravity's pull along the ground is always met in full, so nothing creeps.
constexpr float kGripResponse = 0.5f;

// Slip on the rising part of a curve that gives `share` (0..1) of its extremum.
float SlipForShare(const WheelFrictionCurve& curve, float share) {
    // Solves share = 1 - (1 - slip / extremumSlip)² for the slip. With an extremumSlip of 0.4, a
    // share of 0.75 gives 0.4 * (1 - 0.5) = 0.2. The clamps keep the root's argument from going
    // below 0.
    return curve.extremumSlip * (1.0f - std::sqrt(std::max(0.0f, 1.0f - std::min(share, 1.0f))));
}

}  // namespace

// Tests and logs in one place. `positive` excludes 0; without it 0 passes. NaN and infinity fail
// either way.
bool WheelCollider::Valid(float value, bool positive, const char* what) const {
    if (std::isfinite(value) && (positive ? value > 0.0f : value >= 0.0f)) return true;
    engine::Debug::LogError(fmt::format("WheelCollider '{0}': {1} must be {2}, not {3}; refused", name(), what,
                                        positive ? "above 0" : "finite and not negative", value));
    return false;
}

void WheelCollider::SetRadius(float value) {
    if (Valid(value, true, "radius")) m_radius = value;
}
void WheelCollider::SetMass(float value) {
    if (Valid(value, true, "mass")) m_mass = value;
}
void WheelCollider::SetSuspensionDistance(float value) {
    if (Valid(value, false, "suspension distance")) m_suspensionDistance = value;
}
void WheelCollider::SetWheelDampingRate(float value) {
    if (Valid(value, false, "damping rate")) m_wheelDampingRate = value;
}
void WheelCollider::SetForceAppPointDistance(float value) {
    if (std::isfinite(value)) {
        m_forceAppPointDistance = value;
    } else {
        // Called only for its error line: the value is not finite here, so the check is bound to
        // fail. Negative finite distances are accepted above.
        Valid(value, false, "force point distance");
    }
}
void WheelCollider::SetCenter(engine::Vector3 value) {
    if (std::isfinite(value.x + value.y + value.z)) {
        m_center = value;
    } else {
        engine::Debug::LogError(fmt::format("WheelCollider '{0}': centre must be finite; refused", name()));
    }
}
void WheelCollider::SetSuspensionSpring(const JointSpring& value) {
    // The chain stops at the first bad value, so one error line appears and the stored spring
    // stays whole. A target above 1 is not refused but lowered to 1.
    if (Valid(value.spring, false, "spring") && Valid(value.damper, false, "damper") &&
        Valid(value.targetPosition, false, "target position")) {
        m_suspensionSpring = value;
        m_suspensionSpring.targetPosition = std::min(value.targetPosition, 1.0f);
    }
}
bool WheelCollider::ValidCurve(const WheelFrictionCurve& value) const {
    return Valid(value.extremumSlip, false, "extremum slip") && Valid(value.asymptoteSlip, false, "asymptote slip") &&
           Valid(value.extremumValue, false, "extremum value") && Valid(value.asymptoteValue, false, "asymptote value") &&
           Valid(value.stiffness, false, "stiffness");
}
void WheelCollider::SetForwardFriction(const WheelFrictionCurve& value) {
    if (ValidCurve(value)) m_forwardFriction = value;
}
void WheelCollider::SetSidewaysFriction(const WheelFrictionCurve& value) {
    if (ValidCurve(value)) m_sidewaysFriction = value;
}
// A change of drive, brake or steering sets a parked vehicle going again.
void WheelCollider::WakeBody() {
    if (m_body != nullptr) m_body->WakeUp();
}
void WheelCollider::SetMotorTorque(float value) {
    if (std::isfinite(value)) {
        // Only a changed value wakes the body; code that sets the same torque every frame would
        // otherwise keep a parked vehicle from sleeping.
        if (value != m_motorTorque) WakeBody();
        m_motorTorque = value;
    } else {
        Valid(value, false, "motor torque");
    }
}
void WheelCollider::SetBrakeTorque(float value) {
    if (!Valid(value, false, "brake torque")) return;
    if (value != m_brakeTorque) WakeBody();
    m_brakeTorque = value;
}
void WheelCollider::SetSteerAngle(float value) {
    if (std::isfinite(value)) {
        if (value != m_steerAngle) WakeBody();
        m_steerAngle = value;
    } else {
        Valid(value, false, "steer angle");
    }
}

// An even split that ignores where the wheels sit: 1200 kg on four wheels is 300 kg each.
// Attaching or detaching one wheel changes the share of the others.
float WheelCollider::sprungMass() const {
    if (m_body == nullptr || m_body->m_wheels.empty()) return 0.0f;
    return m_body->mass() / static_cast<float>(m_body->m_wheels.size());
}

// Leaves `hit` untouched when the wheel is in the air, so callers must look at the result first.
bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!m_grounded) return false;
    hit = m_hit;
    return true;
}

void WheelCollider::GetWorldPose(engine::Vector3& position, engine::Quaternion& rotation) const {
    const engine::Transform* own = transform();
    const engine::Vector3 up = own->up();
    // An uncompressed wheel hangs the full suspension distance below its mount; with a distance of
    // 0.3 and a compression of 0.1 it sits 0.2 below. Steering is applied before spin in the
    // rotation, so the wheel turns about its steered axle.
    position = own->TransformPoint(m_center) - up * (m_suspensionDistance - m_compression);
    rotation = own->rotation() * engine::Quaternion::AngleAxis(m_steerAngle, engine::Vector3::up()) *
               engine::Quaternion::AngleAxis(m_spinAngle, engine::Vector3::right());
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) {
    if (!std::isfinite(speedThreshold) || stepsBelow < 1 || stepsAbove < 1) {
        engine::Debug::LogError(fmt::format("WheelCollider '{0}': sub-steps need a finite threshold and at least 1 step; refused", name()));
        return;
    }
    // The settings belong to the body, so the last wheel to set them decides for all its wheels.
    // Without a body, valid values are dropped silently.
    if (m_body == nullptr) return;
    m_body->m_substepSpeedThreshold = speedThreshold;
    m_body->m_substepsBelow = stepsBelow;
    m_body->m_substepsAbove = stepsAbove;
}

void WheelCollider::OnEnable() {
    // Simulate and SpinFreely divide by the radius, and SpinFreely by the mass as well, so neither
    // may stay at 0.
    if (!(m_radius > 0.0f) || !std::isfinite(m_radius)) {
        engine::Debug::LogError(fmt::format("WheelCollider '{0}': radius must be above 0, not {1}; 0.5 is used", name(), m_radius));
        m_radius = 0.5f;
    }
    if (!(m_mass > 0.0f) || !std::isfinite(m_mass)) {
        engine::Debug::LogError(fmt::format("WheelCollider '{0}': mass must be above 0, not {1}; 20 is used", name(), m_mass));
        m_mass = 20.0f;
    }
    if (!(m_suspensionDistance >= 0.0f) || !std::isfinite(m_suspensionDistance)) {
        engine::Debug::LogError(fmt::format("WheelCollider '{0}': suspension distance must not be negative; 0.3 is used", name()));
        m_suspensionDistance = 0.3f;
    }
    // The records from a scene or template get the setters' checks; a bad one gives way to the defaults.
    auto sound = [](float value) { return std::isfinite(value) && value >= 0.0f; };
    const JointSpring& spring = m_suspensionSpring;
    if (!sound(spring.spring) || !sound(spring.damper) || !sound(spring.targetPosition) || spring.targetPosition > 1.0f) {
        engine::Debug::LogError(fmt::format("WheelCollider '{0}': the suspension spring is out of range; the default is used", name()));
        m_suspensionSpring = JointSpring{};
    }
    for (WheelFrictionCurve* curve : {&m_forwardFriction, &m_sidewaysFriction}) {
        if (!sound(curve->extremumSlip) || !sound(curve->extremumValue) || !sound(curve->asymptoteSlip) ||
            !sound(curve->asymptoteValue) || !sound(curve->stiffness)) {
            engine::Debug::LogError(fmt::format("WheelCollider '{0}': a friction curve is out of range; the default is used", name()));
            *curve = curve == &m_forwardFriction ? WheelFrictionCurve{} : WheelFrictionCurve{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
        }
    }
    // One bad value among these resets all of them, including those that were fine.
    if (!std::isfinite(m_center.x + m_center.y + m_center.z) || !std::isfinite(m_forceAppPointDistance) ||
        !sound(m_wheelDampingRate)) {
        engine::Debug::LogError(fmt::format("WheelCollider '{0}': centre, force point and damping must be finite; defaults are used", name()));
        m_center = engine::Vector3::zero();
        m_forceAppPointDistance = 0.0f;
        m_wheelDampingRate = 0.25f;
    }
    // The wheel is entered in the world even if AttachBody finds no body; Simulate then just marks
    // it as not grounded.
    if (PhysicsWorld* world = PhysicsWorld::Acquire()) {
        world->AddWheel(*this);
        AttachBody();
    }
}

void WheelCollider::OnDisable() {
    DetachBody();
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveWheel(*this);
}

// The nearest Rigidbody up the hierarchy decides. If it is not in the world the search ends there
// and does not go on to a farther one. The early return keeps a wheel from being listed twice,
// which would distort sprungMass.
void WheelCollider::AttachBody() {
    if (m_body != nullptr) return;
    for (engine::Transform* at = transform(); at != nullptr; at = at->parent()) {
        if (auto* body = at->gameObject()->GetComponent<Rigidbody>()) {
            if (!body->inWorld()) return;
            m_body = body;
            body->m_wheels.push_back(this);
            return;
        }
    }
}

void WheelCollider::DetachBody() {
    if (m_body == nullptr) return;
    auto& wheels = m_body->m_wheels;
    // Relies on the rule that a wheel with m_body set is in that body's list; erasing the end
    // iterator would be undefined behaviour.
    wheels.erase(std::find(wheels.begin(), wheels.end(), this));
    m_body = nullptr;
    m_grounded = false;
}

void WheelCollider::SpinFreely(float step) {
    const float inertia = 0.5f * m_mass * m_radius * m_radius;
    const float torque = m_motorTorque - m_wheelDampingRate * m_angularVelocity;
    const float spin = m_angularVelocity + torque / inertia * step;
    // The brake slows the wheel down to a stop, never past it.
    const float brakeChange = m_brakeTorque / inertia * step;
    m_angularVelocity = std::fabs(spin) <= brakeChange ? 0.0f : spin - engine::Mathf::Sign(spin) * brakeChange;
}

// Expects a step above 0, since it divides by it. Without an attached body in the world nothing is
// simulated, and the wheel counts as not grounded.
void WheelCollider::Simulate(float step) {
    const PhysicsWorld* world = PhysicsWorld::Current();
    if (m_body == nullptr || !m_body->inWorld() || world == nullptr || !isActiveAndEnabled()) {
        m_grounded = false;
        return;
    }
    Rigidbody& body = *m_body;
    // A kinematic body is moved by its owner's code; its wheels have nothing to carry.
    if (body.isKinematic()) {
        m_grounded = false;
        return;
    }
    // A vehicle parked on its springs sleeps with its body, its wheels still; a driven wheel keeps it awake.
    if (body.IsSleeping() && m_motorTorque != 0.0f) body.WakeUp();
    // Asked again because the body may just have been woken. The contact and compression keep
    // their last values, so a parked wheel still reports its ground and pose.
    if (body.IsSleeping()) {
        m_angularVelocity = 0.0f;
        m_rpm = 0.0f;
        return;
    }
    const engine::Transform* own = transform();
    const engine::Vector3 up = own->up();
    const engine::Vector3 mount = own->TransformPoint(m_center);
    const float travel = m_suspensionDistance;
    // The distance from the mount to the bottom of a fully extended wheel. With a travel of 0.3
    // and a radius of 0.5 it is 0.8; ground found at 0.6 means a compression of 0.2, and ground
    // closer than 0.5 is held at the full 0.3.
    const float reach = travel + m_radius;

    RaycastHit ground;
    const bool touching = world->Cast({mount, mount, 0.0f}, up * -1.0f, reach, world->CollisionMaskOf(gameObject()->layer()),
                                      QueryTriggerInteraction::Ignore, ground, &body);
    if (!touching) {
        m_grounded = false;
        m_compression = 0.0f;
        SpinFreely(step);
    } else {
        m_grounded = true;
        m_compression = std::clamp(reach - ground.distance, 0.0f, travel);
        const engine::Vector3 normal = ground.normal;
        const engine::Vector3 steered =
            own->rotation() * (engine::Quaternion::AngleAxis(m_steerAngle, engine::Vector3::up()) * engine::Vector3::forward());
        engine::Vector3 forward = engine::Vector3::ProjectOnPlane(steered, normal);
        // If the steered direction is almost parallel to the ground normal, its projection
        // vanishes and has no usable direction, so the object's own forward stands in.
        forward = forward.sqrMagnitude() > 1e-8f ? forward.normalized() : own->forward();
        const engine::Vector3 side = engine::Vector3::Cross(normal, forward);

        engine::Vector3 velocity = body.GetPointVelocity(ground.point);
        // Slip is measured against the ground, so a vehicle at rest on a moving body is not seen
        // as sliding.
        if (Rigidbody* other = ground.rigidbody()) velocity -= other->GetPointVelocity(ground.point);
        const engine::Vector3 gravity = body.useGravity() ? world->gravity() : engine::Vector3::zero();
        // Keeps the divisions by the sprung mass finite for a very light body.
        const float sprung = std::max(sprungMass(), 1e-3f);
        const float gUp = std::max(0.0f, -engine::Vector3::Dot(gravity, up));
        const float gForward = engine::Vector3::Dot(gravity, forward);
        const float gSide = engine::Vector3::Dot(gravity, side);

        // The sub-steps advance these local copies; the body itself gets one force after the loop.
        float vx = engine::Vector3::Dot(velocity, forward);
        float vy = engine::Vector3::Dot(velocity, side);
        float vUp = engine::Vector3::Dot(velocity, up);
        float compression = m_compression;
        const float startSpeed = vx;

        const float speed = body.velocity().magnitude();
        const int steps = std::max(1, speed < body.m_substepSpeedThreshold ? body.m_substepsBelow : body.m_substepsAbove);
        const float h = step / static_cast<float>(steps);
        // The wanted compression in metres. At the target the spring term is 0 and only the sprung
        // weight is carried: 300 kg at 9.81 is 2943 N. Being 0.05 m deeper with a spring of 35000
        // adds 1750 N.
        const float target = m_suspensionSpring.targetPosition * travel;
        engine::Vector3 impulse = engine::Vector3::zero();
        float load = 0.0f;
        float forwardSlip = 0.0f;
        float sideSlip = 0.0f;
        // The suspension force is floored at 0, since a wheel can push the body up but not pull it
        // down. The damper weakens it while the body rises and strengthens it while the body
        // sinks.
        for (int i = 0; i < steps; ++i) {
            // The spring holds the sprung mass at the target and pushes back from it.
            const float suspension = std::max(0.0f, sprung * gUp + m_suspensionSpring.spring * (compression - target) -
                                                        m_suspensionSpring.damper * vUp);
            const float forwardPeak = m_forwardFriction.extremumValue * m_forwardFriction.stiffness * suspension;
            const float sidePeak = m_sidewaysFriction.extremumValue * m_sidewaysFriction.stiffness * suspension;

            // Longitudinal: motor, rolling loss and brake, each limited by what stops the contact.
            const float stopForward = -sprung * (kGripResponse * vx + gForward * h) / h;
            // stopForward is the force that removes half the forward speed and cancels gravity's
            // pull along the ground within one sub-step. For 300 kg at 0.2 m/s on the level with h
            // = 0.02 it is -1500 N.
            const float motor = m_motorTorque / m_radius;
            float fx = motor;
            if (m_brakeTorque > 0.0f) {
                const float brake = m_brakeTorque / m_radius;
                // The brake closes the gap between the motor force and stopForward as far as its
                // strength allows. With a motor force of 400 and a stopForward of -1500, a brake
                // of 1000 gives -600, and one of 3000 gives exactly -1500, so braking does not
                // throw the vehicle backwards.
                fx = motor + std::clamp(stopForward - motor, -brake, brake);
            } else {
                // The damping torque at rolling speed, turned into a force at the contact; the
                // limit keeps this loss from reversing the motion.
                const float rolling = m_wheelDampingRate * vx / (m_radius * m_radius);
                fx = motor - std::clamp(rolling, -std::fabs(stopForward), std::fabs(stopForward));
            }
            // No load or a curve without grip means no force, and the divisions by the peak below
            // are avoided.
            if (forwardPeak <= 0.0f) {
                fx = 0.0f;
                forwardSlip = 0.0f;
            } else if (std::fabs(fx) <= forwardPeak) {
                // Within the grip the slip is derived from the force, not from a wheel speed. Its
                // sign is opposite to the force: driving forward gives negative slip.
                forwardSlip = -engine::Mathf::Sign(fx) * SlipForShare(m_forwardFriction, std::fabs(fx) / forwardPeak);
            } else {
                // Past the grip: the tyre spins or locks and slides on the falling part of the curve.
                const float excess = std::fabs(fx) / forwardPeak - 1.0f;
                // A wanted force of 1.5 times the peak is an excess of 0.5; between slips of 0.4
                // and 0.8 that gives 0.6. The force is then read from the curve at that slip,
                // replacing the one asked for.
                const float slip = m_forwardFriction.extremumSlip +
                                   excess * std::max(0.0f, m_forwardFriction.asymptoteSlip - m_forwardFriction.extremumSlip);
                forwardSlip = -engine::Mathf::Sign(fx) * slip;
                fx = engine::Mathf::Sign(fx) * m_forwardFriction.Evaluate(slip) * suspension;
            }

            // Sideways: the grip stops the sliding up to the curve's peak.
            const float stopSide = -sprung * (kGripResponse * vy + gSide * h) / h;
            float fy = stopSide;
            if (sidePeak <= 0.0f) {
                fy = 0.0f;
                sideSlip = 0.0f;
            } else if (std::fabs(stopSide) <= sidePeak) {
                // The slip follows the sideways motion while the force follows stopSide; on a side
                // slope gravity can make the two disagree.
                sideSlip = engine::Mathf::Sign(vy) * SlipForShare(m_sidewaysFriction, std::fabs(stopSide) / sidePeak);
            } else {
                // Past the peak the slip is sideways speed over forward speed, such as 3 / 10 =
                // 0.3, but at least the extremum slip.
                const float slip = std::max(m_sidewaysFriction.extremumSlip, std::fabs(vy) / std::max(std::fabs(vx), kSlipSpeedFloor));
                sideSlip = engine::Mathf::Sign(vy) * slip;
                fy = engine::Mathf::Sign(stopSide) * m_sidewaysFriction.Evaluate(slip) * suspension;
            }
            // Both directions share one grip.
            if (forwardPeak > 0.0f && sidePeak > 0.0f) {
                // The combined force must stay inside an ellipse. Using 0.8 of one peak and 0.9 of
                // the other gives 0.64 + 0.81 = 1.45, so both are scaled by about 0.83. The slips
                // already worked out stay as they are.
                const float share = (fx / forwardPeak) * (fx / forwardPeak) + (fy / sidePeak) * (fy / sidePeak);
                if (share > 1.0f) {
                    const float scale = 1.0f / std::sqrt(share);
                    fx *= scale;
                    fy *= scale;
                }
            }

            // The ground pushes back along its normal: a body leaning on its springs is not driven sideways.
            impulse += (normal * suspension + forward * fx + side * fy) * h;
            load += suspension * h;
            vx += (fx / sprung + gForward) * h;
            vy += (fy / sprung + gSide) * h;
            vUp += (suspension / sprung - gUp) * h;
            // Uses the vertical speed just updated above. A rising body extends the spring, so
            // upward speed reduces the compression.
            compression = std::clamp(compression - vUp * h, 0.0f, travel);
        }

        // The force acts at the bottom of the wheel as it stands at its target compression, not at
        // the ground point, so its lever arm does not change with the spring's movement. A
        // positive m_forceAppPointDistance raises it towards the mount.
        const engine::Vector3 base = mount - up * (travel - target + m_radius);
        // Dividing the summed impulse by the step gives the average force, which over the full
        // step delivers the same impulse whatever the number of sub-steps.
        body.AddForceAtPosition(impulse * (1.0f / step), base + up * m_forceAppPointDistance);

        m_hit.point = ground.point;
        m_hit.normal = normal;
        m_hit.forwardDir = forward;
        m_hit.sidewaysDir = side;
        // The average suspension force over the step, while the slips are those of the last
        // sub-step.
        m_hit.force = load / step;
        m_hit.forwardSlip = forwardSlip;
        m_hit.sidewaysSlip = sideSlip;
        m_hit.collider = ground.collider;
        // Rolling with the ground, faster while driving slip, slower while braking slip.
        const float groundSpin = startSpeed / m_radius;
        const float slipSpin = -forwardSlip * std::max(std::fabs(startSpeed), kSlipSpeedFloor) / m_radius;
        // At 10 m/s with a radius of 0.5 the wheel rolls at 20 rad/s. A slip of -0.2 raises that
        // to 24, a slip of 0.25 lowers it to 15, and a slip of 1 or more means a locked wheel.
        m_angularVelocity = forwardSlip > 0.0f ? groundSpin * (1.0f - std::min(forwardSlip, 1.0f)) : groundSpin + slipSpin;
    }
    m_rpm = m_angularVelocity * 60.0f / (2.0f * engine::Mathf::PI);
    // Kept in degrees for GetWorldPose and wrapped to one turn, so the angle does not lose float
    // precision on a long drive.
    m_spinAngle = engine::Mathf::Repeat(m_spinAngle + m_angularVelocity * engine::Mathf::Rad2Deg * step, 360.0f);
}

}  // namespace physics
