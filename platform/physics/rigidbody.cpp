/*
 * Keeps an engine component and its Bullet body in agreement. Settings are checked and stored in
 * the component, which outlives any one body, while velocities go straight to the body and are
 * dropped when there is none. Forces, torques and move targets are queued until FlushPending hands
 * them to Bullet. WriteBackTransform copies the body's pose to the transform and remembers it;
 * ReadBackTransform compares with that memory to notice moves made from elsewhere. Bullet puts a
 * body's origin at its centre of mass, so poses crossing between the two are shifted by
 * m_centerOfMass.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_bullet.h"

namespace physics {

// Registration happens in the initialiser of a static, so no explicit call is needed. Centre of
// mass and inertia tensor are not in the list.
const bool Rigidbody::s_registered = engine::ComponentRegistry::RegisterClass<Rigidbody, void>(
    engine::ComponentRegistry::Kind::Component, "Rigidbody",
    {engine::MakeField("mass", &Rigidbody::m_mass), engine::MakeField("drag", &Rigidbody::m_drag),
     engine::MakeField("angularDrag", &Rigidbody::m_angularDrag), engine::MakeField("useGravity", &Rigidbody::m_useGravity),
     engine::MakeField("isKinematic", &Rigidbody::m_isKinematic),
     engine::MakeField("collisionDetectionMode", &Rigidbody::m_collisionDetectionMode),
     engine::MakeField("constraints", &Rigidbody::m_constraints),
     engine::MakeField("maxAngularVelocity", &Rigidbody::m_maxAngularVelocity),
     engine::MakeField("maxDepenetrationVelocity", &Rigidbody::m_maxDepenetrationVelocity)});

namespace {

bool IsFinite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Also rejects a quaternion of almost no length, such as all zeros, which could not be normalised
// into a rotation.
bool IsFinite(engine::Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
           std::fabs(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w) > 1e-6f;
}

// Bullet scales velocity by (1 - d)^dt each step; the engine's drag by 1 / (1 + drag * dt).
float BulletDamping(float drag, float step) {
    if (drag <= 0.0f) return 0.0f;
    // Raising the per-step factor to 1 / step makes it a per-second one. Drag 1 at step 0.02 gives
    // 0.9804, whose 50th power is about 0.371, so the damping is 0.629; Bullet's 0.371^0.02 then
    // yields 0.9804 again.
    const float perStep = 1.0f / (1.0f + drag * step);
    return std::clamp(1.0f - std::pow(perStep, 1.0f / step), 0.0f, 1.0f);
}

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

// A NaN that got into a pending sum or a velocity would stay there, since adding to it never makes
// it finite again.
bool Rigidbody::Finite(engine::Vector3 value, const char* what) const {
    if (IsFinite(value)) return true;
    engine::Debug::LogError(fmt::format("Rigidbody '{0}': {1} must be finite; refused", name(), what));
    return false;
}

void Rigidbody::OnEnable() {
    // Stored values from a scene or template get the checks the setters make.
    auto keep = [&](float& value, bool ok, float fallback, const char* what) {
        if (ok) return;
        engine::Debug::LogError(fmt::format("Rigidbody '{0}': {1} {2} is out of range; {3} is used", name(), what, value, fallback));
        value = fallback;
    };
    // These repairs write the members directly and must come before AddBody, so the body is not
    // added with a bad value.
    keep(m_mass, m_mass > 0.0f && std::isfinite(m_mass), 1.0f, "mass");
    keep(m_drag, m_drag >= 0.0f && std::isfinite(m_drag), 0.0f, "drag");
    keep(m_angularDrag, m_angularDrag >= 0.0f && std::isfinite(m_angularDrag), 0.05f, "angular drag");
    keep(m_maxAngularVelocity, m_maxAngularVelocity >= 0.0f && std::isfinite(m_maxAngularVelocity), 7.0f, "maximum angular velocity");
    // Infinity passes here, as it does in the setter; NaN fails the comparison and is replaced.
    keep(m_maxDepenetrationVelocity, m_maxDepenetrationVelocity >= 0.0f, 1e10f, "maximum depenetration velocity");
    if (PhysicsWorld* world = PhysicsWorld::Acquire()) world->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveBody(*this);
}

void Rigidbody::SetMass(float value) {
    // The negated comparison also catches NaN, for which value > 0 is false.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        engine::Debug::LogError(fmt::format("Rigidbody '{0}': mass must be above 0, not {1}; refused", name(), value));
        return;
    }
    m_mass = value;
    // Unless a tensor was set by hand, this also recomputes the inertia for the new mass.
    ApplyMassProperties();
}

void Rigidbody::SetDrag(float value) {
    if (!std::isfinite(value) || value < 0.0f) {
        engine::Debug::LogError(fmt::format("Rigidbody '{0}': drag must be finite and not negative; refused", name()));
        return;
    }
    m_drag = value;
    ApplySettings();
}

void Rigidbody::SetAngularDrag(float value) {
    if (!std::isfinite(value) || value < 0.0f) {
        engine::Debug::LogError(fmt::format("Rigidbody '{0}': angular drag must be finite and not negative; refused", name()));
        return;
    }
    m_angularDrag = value;
    ApplySettings();
}

void Rigidbody::SetUseGravity(bool value) {
    m_useGravity = value;
    ApplySettings();
}

void Rigidbody::SetIsKinematic(bool value) {
    if (m_isKinematic == value) return;
    m_isKinematic = value;
    // A target queued under the old mode would be applied differently under the new one, so it is
    // dropped.
    m_hasMoveTarget = false;
    if (m_inWorld) PhysicsWorld::Current()->RebuildBody(*this);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode value) {
    m_collisionDetectionMode = value;
    ApplySettings();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    m_constraints = value;
    ApplySettings();
}

void Rigidbody::SetMaxAngularVelocity(float value) {
    if (!std::isfinite(value) || value < 0.0f) {
        engine::Debug::LogError(fmt::format("Rigidbody '{0}': maximum angular velocity must be finite and not negative; refused", name()));
        return;
    }
    // Nothing is pushed to the body: SetAngularVelocity and AfterStep read the limit when they
    // run.
    m_maxAngularVelocity = value;
}

void Rigidbody::SetMaxDepenetrationVelocity(float value) {
    if (std::isnan(value) || value < 0.0f) {
        engine::Debug::LogError(fmt::format("Rigidbody '{0}': maximum depenetration velocity must not be negative; refused", name()));
        return;
    }
    m_maxDepenetrationVelocity = value;
}

engine::Vector3 Rigidbody::velocity() const { return m_body ? FromBt(m_body->getLinearVelocity()) : engine::Vector3::zero(); }

void Rigidbody::SetVelocity(engine::Vector3 value) {
    if (!Finite(value, "velocity") || !m_body) return;
    // Bullet's setter does not apply the linear factor, so frozen axes are masked here: (3, 2, 0)
    // with Y frozen becomes (3, 0, 0).
    m_body->setLinearVelocity(ToBt(value) * m_body->getLinearFactor());
    // Bullet does not move a sleeping body, so a new velocity has no effect until it is woken.
    m_body->activate(true);
}

engine::Vector3 Rigidbody::angularVelocity() const {
    return m_body ? FromBt(m_body->getAngularVelocity()) : engine::Vector3::zero();
}

void Rigidbody::SetAngularVelocity(engine::Vector3 value) {
    if (!Finite(value, "angular velocity") || !m_body) return;
    btVector3 limited = ToBt(value) * m_body->getAngularFactor();
    // Scales the whole vector to keep the spin axis: (0, 14, 0) under a limit of 7 becomes (0, 7,
    // 0).
    if (limited.length() > m_maxAngularVelocity) limited *= m_maxAngularVelocity / limited.length();
    m_body->setAngularVelocity(limited);
    m_body->activate(true);
}

void Rigidbody::SetCenterOfMass(engine::Vector3 value) {
    if (!Finite(value, "centre of mass")) return;
    m_centerOfMass = value;
    m_centerOfMassSet = true;
    // A new centre moves the body's origin and with it the frame of each child shape, so the body
    // is rebuilt rather than adjusted.
    if (m_inWorld) PhysicsWorld::Current()->RebuildBody(*this);
}

void Rigidbody::ResetCenterOfMass() {
    // Only the flag is cleared here; m_centerOfMass still holds the old offset when the rebuild
    // starts.
    m_centerOfMassSet = false;
    if (m_inWorld) PhysicsWorld::Current()->RebuildBody(*this);
}

engine::Vector3 Rigidbody::worldCenterOfMass() const {
    if (m_body) return FromBt(m_body->getCenterOfMassPosition());
    return transform()->TransformPoint(m_centerOfMass);
}

void Rigidbody::SetInertiaTensor(engine::Vector3 value) {
    if (!Finite(value, "inertia tensor")) return;
    if (value.x < 0.0f || value.y < 0.0f || value.z < 0.0f) {
        engine::Debug::LogError(fmt::format("Rigidbody '{0}': inertia tensor must not be negative; refused", name()));
        return;
    }
    m_inertiaTensor = value;
    // From now on ApplyMassProperties keeps this tensor even when the mass changes, until
    // ResetInertiaTensor.
    m_inertiaTensorSet = true;
    ApplyMassProperties();
}

void Rigidbody::ResetInertiaTensor() {
    m_inertiaTensorSet = false;
    ApplyMassProperties();
}

engine::Vector3 Rigidbody::position() const {
    if (!m_body) return transform()->position();
    // Steps back from the centre of mass to the transform's origin. With the centre at (0, 1, 0)
    // and an unrotated body at (0, 3, 0), the result is (0, 2, 0).
    return FromBt(m_body->getWorldTransform() * ToBt(m_centerOfMass * -1.0f));
}

engine::Quaternion Rigidbody::rotation() const {
    if (!m_body) return transform()->rotation();
    return FromBt(m_body->getWorldTransform().getRotation());
}

void Rigidbody::MovePosition(engine::Vector3 value) {
    if (!Finite(value, "position")) return;
    // The first move since the last flush fills in the other half of the pose from the body. Later
    // calls leave it alone, so MovePosition and MoveRotation combine in either order.
    if (!m_hasMoveTarget) m_moveRotation = rotation();
    m_movePosition = value;
    m_hasMoveTarget = true;
}

void Rigidbody::MoveRotation(engine::Quaternion value) {
    if (!IsFinite(value)) {
        engine::Debug::LogError(fmt::format("Rigidbody '{0}': rotation must be finite; refused", name()));
        return;
    }
    if (!m_hasMoveTarget) m_movePosition = position();
    m_moveRotation = value.normalized();
    m_hasMoveTarget = true;
}

// Forces and impulses are summed apart because Bullet integrates a force over the step but applies
// an impulse at once. Without a body the sums stay queued, as FlushPending returns before clearing
// them.
void Rigidbody::AddForce(engine::Vector3 force, ForceMode mode) {
    if (!Finite(force, "force")) return;
    switch (mode) {
        case ForceMode::Force: m_pendingForce += force; break;
        // Multiplying by mass cancels Bullet's later division: 5 on a mass of 2 is queued as a
        // force of 10.
        case ForceMode::Acceleration: m_pendingForce += force * m_mass; break;
        case ForceMode::Impulse: m_pendingImpulse += force; break;
        case ForceMode::VelocityChange: m_pendingImpulse += force * m_mass; break;
    }
}

void Rigidbody::AddRelativeForce(engine::Vector3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(engine::Vector3 torque, ForceMode mode) {
    if (!Finite(torque, "torque")) return;
    // Turns a wanted angular acceleration into a torque. The inertia is stored along the body's
    // own axes, so the vector is rotated into them, scaled per axis and rotated back to world
    // space.
    auto inertiaTimes = [&](engine::Vector3 v) {
        const engine::Quaternion turn = rotation();
        const engine::Vector3 local = engine::Quaternion::Inverse(turn) * v;
        const engine::Vector3 inertia = m_body ? FromBt(m_body->getLocalInertia()) : m_inertiaTensor;
        return turn * engine::Vector3::Scale(inertia, local);
    };
    switch (mode) {
        case ForceMode::Force: m_pendingTorque += torque; break;
        case ForceMode::Acceleration: m_pendingTorque += inertiaTimes(torque); break;
        case ForceMode::Impulse: m_pendingAngularImpulse += torque; break;
        case ForceMode::VelocityChange: m_pendingAngularImpulse += inertiaTimes(torque); break;
    }
}

void Rigidbody::AddRelativeTorque(engine::Vector3 torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(engine::Vector3 force, engine::Vector3 position, ForceMode mode) {
    if (!Finite(force, "force") || !Finite(position, "force position")) return;
    const bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const engine::Vector3 scaled = perMass ? force * m_mass : force;
    // The lever arm is taken from the centre of mass at the time of the call, not of the flush. A
    // force of (0, 0, 10) applied 2 along X from the centre gives a torque of (0, -20, 0).
    const engine::Vector3 torque = engine::Vector3::Cross(position - worldCenterOfMass(), scaled);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        m_pendingForce += scaled;
        m_pendingTorque += torque;
    } else {
        m_pendingImpulse += scaled;
        m_pendingAngularImpulse += torque;
    }
}

engine::Vector3 Rigidbody::GetPointVelocity(engine::Vector3 worldPoint) const {
    if (!m_body) return engine::Vector3::zero();
    // Despite its name, the Bullet call wants the offset from the centre of mass in world axes,
    // and adds spin cross offset to the linear velocity.
    return FromBt(m_body->getVelocityInLocalPoint(ToBt(worldPoint) - m_body->getCenterOfMassPosition()));
}

bool Rigidbody::IsSleeping() const { return m_body && m_body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::Sleep() {
    // Kinematic bodies are held in DISABLE_DEACTIVATION by ApplySettings, a state
    // setActivationState does not leave.
    if (!m_body || m_isKinematic) return;
    m_body->setLinearVelocity(btVector3(0, 0, 0));
    m_body->setAngularVelocity(btVector3(0, 0, 0));
    m_body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (m_body) m_body->activate(true);
}

// Rewrites all the settings below on each call, so setters can run in any order. The gravity and
// sweep values depend on the current mass and shape, so it must run again after either changes.
void Rigidbody::ApplySettings() {
    if (!m_body) return;
    const PhysicsWorld* world = PhysicsWorld::Current();
    const float step = world ? world->fixedStep() : 0.02f;
    m_body->setDamping(BulletDamping(m_drag, step), BulletDamping(m_angularDrag, step));
    if (m_useGravity) {
        // The flag decides whether the Bullet world may overwrite this body's gravity; without it,
        // a body with gravity off could get the world's value back.
        m_body->setFlags(m_body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        m_body->setGravity(ToBt(world ? world->gravity() : engine::Vector3{0.0f, -9.81f, 0.0f}));
    } else {
        m_body->setFlags(m_body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        m_body->setGravity(btVector3(0, 0, 0));
    }
    // A factor of 0 removes an axis from Bullet's response to forces and impulses, 1 leaves it
    // free.
    auto factor = [&](RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
        return btVector3(HasFlag(m_constraints, x) ? 0 : 1, HasFlag(m_constraints, y) ? 0 : 1, HasFlag(m_constraints, z) ? 0 : 1);
    };
    m_body->setLinearFactor(factor(RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                                   RigidbodyConstraints::FreezePositionZ));
    m_body->setAngularFactor(factor(RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                                    RigidbodyConstraints::FreezeRotationZ));
    if (m_collisionDetectionMode == CollisionDetectionMode::Discrete) {
        // A motion threshold of 0 turns Bullet's swept test off.
        m_body->setCcdMotionThreshold(0);
        m_body->setCcdSweptSphereRadius(0);
    } else {
        btVector3 low, high;
        m_body->getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 size = high - low;
        // The sweep is sized by the thinnest side: bounds of 1 by 0.2 by 2 give a threshold of 0.1
        // and a radius of 0.08. The floor of 0.01 keeps a flat shape from yielding 0, which would
        // disable the sweep.
        const float smallest = std::max(0.01f, std::min({size.x(), size.y(), size.z()}));
        m_body->setCcdMotionThreshold(smallest * 0.5f);
        m_body->setCcdSweptSphereRadius(smallest * 0.4f);
    }
    // Kinetic energy per unit of mass below the threshold lets the body sleep.
    const float energy = world ? world->sleepThreshold() : 0.005f;
    // Solves speed * speed / 2 = energy: 0.005 gives 0.1. The same number serves as the linear and
    // the angular limit.
    const float speed = std::sqrt(2.0f * energy);
    m_body->setSleepingThresholds(speed, speed);
    if (m_isKinematic) m_body->setActivationState(DISABLE_DEACTIVATION);
}

void Rigidbody::ApplyMassProperties() {
    if (!m_body) return;
    btVector3 inertia = ToBt(m_inertiaTensor);
    if (!m_inertiaTensorSet) {
        // An empty compound has no extent to take inertia from, so each axis gets the mass itself:
        // a mass of 2 gives (2, 2, 2).
        if (m_colliders.empty()) {
            inertia = btVector3(1, 1, 1) * m_mass;
        } else {
            m_compound->calculateLocalInertia(m_mass, inertia);
        }
        // The computed tensor is stored so that AddTorque can still use it when there is no body.
        m_inertiaTensor = FromBt(inertia);
    }
    // Bullet treats zero mass as immovable, so forces and contacts cannot push a kinematic body.
    m_body->setMassProps(m_isKinematic ? 0.0f : m_mass, m_isKinematic ? btVector3(0, 0, 0) : inertia);
    m_body->updateInertiaTensor();
    // Must follow setMassProps, because setGravity stores a force worked out from the body's
    // current mass.
    ApplySettings();
}

void Rigidbody::FlushPending() {
    if (!m_body) return;
    if (m_hasMoveTarget) {
        m_hasMoveTarget = false;
        const btTransform target = ToBt(m_movePosition, m_moveRotation) * btTransform(btQuaternion::getIdentity(), ToBt(m_centerOfMass));
        m_body->setWorldTransform(target);
        // Bullet derives a kinematic body's velocity from the gap between its interpolation and
        // world transforms, so that gap is left open for it to push what it touches. For a dynamic
        // body both are set, making the move a plain jump.
        if (!m_isKinematic) m_body->setInterpolationWorldTransform(target);
        m_body->activate(true);
    }
    if (m_isKinematic) {
        m_pendingForce = m_pendingTorque = m_pendingImpulse = m_pendingAngularImpulse = engine::Vector3::zero();
        return;
    }
    const engine::Vector3 zero = engine::Vector3::zero();
    if (m_pendingForce != zero || m_pendingTorque != zero || m_pendingImpulse != zero || m_pendingAngularImpulse != zero) {
        // Touching the activation of an awake body would restart its count towards sleep, so a body
        // held still by steady forces (a vehicle on its springs) could never sleep.
        if (IsSleeping()) {
            if (!WakesFromSleep()) {
                // Too weak a push is discarded, not saved, so small forces do not add up over
                // several flushes until they wake the body.
                m_pendingForce = m_pendingTorque = m_pendingImpulse = m_pendingAngularImpulse = zero;
                return;
            }
            m_body->activate(true);
        }
        m_body->applyCentralForce(ToBt(m_pendingForce));
        m_body->applyTorque(ToBt(m_pendingTorque));
        m_body->applyCentralImpulse(ToBt(m_pendingImpulse));
        m_body->applyTorqueImpulse(ToBt(m_pendingAngularImpulse));
        m_pendingForce = m_pendingTorque = m_pendingImpulse = m_pendingAngularImpulse = zero;
    }
}

// Precondition: m_body is set, which FlushPending has checked.
bool Rigidbody::WakesFromSleep() const {
    const float step = PhysicsWorld::Current() != nullptr ? PhysicsWorld::Current()->fixedStep() : 0.02f;
    // The velocity change one step would bring, compared with the sleep limits. At a step of 0.02
    // and a mass of 2, a force of 5 gives 0.05 and stays below a limit of 0.1, while 20 gives 0.2
    // and wakes the body.
    const btVector3 push = (ToBt(m_pendingForce) * step + ToBt(m_pendingImpulse)) * m_body->getInvMass();
    const btVector3 spin =
        m_body->getInvInertiaTensorWorld() * (ToBt(m_pendingTorque) * step + ToBt(m_pendingAngularImpulse));
    return push.length() > m_body->getLinearSleepingThreshold() || spin.length() > m_body->getAngularSleepingThreshold();
}

void Rigidbody::AfterStep() {
    if (!m_body || m_isKinematic) return;
    const btVector3 spin = m_body->getAngularVelocity();
    const float rate = spin.length();
    // Torques and contacts can spin the body past the limit that SetAngularVelocity enforces, so
    // the excess is scaled off here with the axis kept.
    if (rate > m_maxAngularVelocity && rate > 0.0f) m_body->setAngularVelocity(spin * (m_maxAngularVelocity / rate));
}

// A collider's frame is relative to the transform's origin, a child shape's to the centre of mass:
// a collider at (0, 2, 0) with the centre at (0, 0.5, 0) becomes a child at (0, 1.5, 0).
btTransform Rigidbody::ChildFrame(const Collider& collider) const {
    return ToBt(collider.m_framePosition - m_centerOfMass, collider.m_frameRotation);
}

void Rigidbody::FollowColliders() {
    const engine::Transform& own = *transform();
    bool moved = false;
    // The index is shared: collider i must be child i of m_compound, so both lists have to change
    // together.
    for (size_t i = 0; i < m_colliders.size(); ++i) {
        Collider& collider = *m_colliders[i];
        engine::Vector3 position;
        engine::Quaternion rotation;
        collider.FrameIn(own, position, rotation);
        if (Same(position, collider.m_framePosition) && Same(rotation, collider.m_frameRotation)) continue;
        // An invalid frame is skipped and the shape keeps its last good one; the stored frame is
        // unchanged, so the collider is tried again on the next call.
        if (!IsFinite(position) || !IsFinite(rotation)) continue;
        collider.m_framePosition = position;
        collider.m_frameRotation = rotation;
        // Passing false puts off the bounds update, which is then done once after the loop,
        // however many children moved.
        m_compound->updateChildTransform(static_cast<int>(i), ChildFrame(collider), false);
        moved = true;
    }
    if (moved) m_compound->recalculateLocalAabb();
}

void Rigidbody::ReadBackTransform() {
    if (!m_body) return;
    engine::Transform* own = transform();
    const engine::Vector3 position = own->position();
    const engine::Quaternion rotation = own->rotation();
    // A difference from the last written pose means other code moved the transform, and that move
    // wins over the body's pose.
    if (!Same(position, m_writtenPosition) || !Same(rotation, m_writtenRotation)) {
        if (!IsFinite(position) || !IsFinite(rotation)) {
            engine::Debug::LogError(fmt::format("Rigidbody '{0}': the transform holds an invalid number; the body's pose is kept", name()));
            // Overwrites the invalid transform with the body's pose, which also refreshes the
            // remembered values so the error is not logged again on the next call.
            WriteBackTransform();
        } else {
            const btTransform pose = ToBt(position, rotation.normalized()) * btTransform(btQuaternion::getIdentity(), ToBt(m_centerOfMass));
            m_body->setWorldTransform(pose);
            // Setting both transforms makes this a teleport, so a kinematic body gains no velocity
            // from the jump. A dynamic body keeps the velocity it had.
            m_body->setInterpolationWorldTransform(pose);
            m_body->activate(true);
            m_writtenPosition = position;
            // Stored as read, not normalised, so that the next comparison sees the same numbers.
            m_writtenRotation = rotation;
        }
    }
    // Runs even when the body's own transform is unchanged, since a collider can move relative to
    // it.
    FollowColliders();
}

void Rigidbody::WriteBackTransform() {
    if (!m_body) return;
    // Undoes the centre of mass shift in the body's local space, so it also holds when the body is
    // rotated.
    const btTransform pose = m_body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), ToBt(m_centerOfMass * -1.0f));
    engine::Transform* own = transform();
    own->SetPosition(FromBt(pose.getOrigin()));
    own->SetRotation(FromBt(pose.getRotation()));
    // Read back what the transform holds, so rounding in its parent space is not taken for a move.
    m_writtenPosition = own->position();
    m_writtenRotation = own->rotation();
}

}  // namespace physics
