// A body the physics world moves: mass, damping, velocities, forces and the kinematic mode. Its
// colliders (on its object and descendants without a nearer body) form one compound shape. Forces,
// impulses and velocity changes asked for during a step take effect at the next integration;
// velocity writes take effect at once. After every step the world writes the body's pose to the
// transform; a transform moved by code is read back before the next step. Owned by its GameObject;
// main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "platform/physics/physics_types.h"

class btCollisionObject;
class btCompoundShape;
class btRigidBody;
class btTransform;

namespace physics {

class Collider;
class PhysicsWorld;
class WheelCollider;

Collider* ColliderOf(const btCollisionObject* object, int index);

class Rigidbody final : public engine::Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return m_mass; }
    // Above 0 and finite, else refused with an error line.
    void SetMass(float value);
    float drag() const { return m_drag; }
    void SetDrag(float value);
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float value);
    bool useGravity() const { return m_useGravity; }
    void SetUseGravity(bool value);
    bool isKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool value);
    CollisionDetectionMode collisionDetectionMode() const { return m_collisionDetectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode value);
    RigidbodyConstraints constraints() const { return m_constraints; }
    void SetConstraints(RigidbodyConstraints value);
    float maxAngularVelocity() const { return m_maxAngularVelocity; }
    void SetMaxAngularVelocity(float value);
    // Bounds the speed at which the solver pushes this body out of a penetration.
    float maxDepenetrationVelocity() const { return m_maxDepenetrationVelocity; }
    void SetMaxDepenetrationVelocity(float value);

    engine::Vector3 velocity() const;
    void SetVelocity(engine::Vector3 value);
    // Radians per second.
    engine::Vector3 angularVelocity() const;
    void SetAngularVelocity(engine::Vector3 value);

    // In the body's local space; set by hand it stays until ResetCenterOfMass.
    engine::Vector3 centerOfMass() const { return m_centerOfMass; }
    void SetCenterOfMass(engine::Vector3 value);
    void ResetCenterOfMass();
    engine::Vector3 worldCenterOfMass() const;
    // Diagonal inertia in the body's local space; set by hand it stays until ResetInertiaTensor.
    engine::Vector3 inertiaTensor() const { return m_inertiaTensor; }
    void SetInertiaTensor(engine::Vector3 value);
    void ResetInertiaTensor();

    engine::Vector3 position() const;
    engine::Quaternion rotation() const;
    // A kinematic body travels there during the next step (pushing what it meets); a dynamic one is
    // placed there at once.
    void MovePosition(engine::Vector3 position);
    void MoveRotation(engine::Quaternion rotation);

    void AddForce(engine::Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(engine::Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(engine::Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(engine::Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(engine::Vector3 force, engine::Vector3 position, ForceMode mode = ForceMode::Force);
    // The velocity of the body at a world point.
    engine::Vector3 GetPointVelocity(engine::Vector3 worldPoint) const;

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    bool inWorld() const { return m_inWorld; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class PhysicsWorld;
    friend class WheelCollider;
    friend Collider* ColliderOf(const btCollisionObject* object, int index);

    static const bool s_registered;

    // Applies the stored settings to the Bullet body.
    void ApplySettings();
    void ApplyMassProperties();
    // The pending forces, impulses and kinematic targets go to Bullet before a step.
    void FlushPending();
    // Whether the pending pushes would lift a sleeping body above its sleep speeds within one step.
    bool WakesFromSleep() const;
    void AfterStep();
    void ReadBackTransform();
    // Child colliders moved on the body by code (a turret turning) carry their shapes along.
    void FollowColliders();
    // A collider's place in the compound: its frame on the body, from the centre of mass.
    btTransform ChildFrame(const Collider& collider) const;
    void WriteBackTransform();
    bool Finite(engine::Vector3 value, const char* what) const;

    // Stored fields.
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    CollisionDetectionMode m_collisionDetectionMode = CollisionDetectionMode::Discrete;
    RigidbodyConstraints m_constraints = RigidbodyConstraints::None;
    float m_maxAngularVelocity = 7.0f;
    float m_maxDepenetrationVelocity = 1e10f;

    engine::Vector3 m_centerOfMass;
    engine::Vector3 m_inertiaTensor{1.0f, 1.0f, 1.0f};
    bool m_centerOfMassSet = false;
    bool m_inertiaTensorSet = false;

    std::unique_ptr<btRigidBody> m_body;
    std::unique_ptr<btCompoundShape> m_compound;
    std::vector<Collider*> m_colliders;  // compound children in order
    std::vector<WheelCollider*> m_wheels;
    bool m_inWorld = false;
    bool m_building = false;  // gathering colliders: one rebuild at the end
    int m_slot = -1;

    // Accumulated until the next step, world space.
    engine::Vector3 m_pendingForce;
    engine::Vector3 m_pendingTorque;
    engine::Vector3 m_pendingImpulse;
    engine::Vector3 m_pendingAngularImpulse;
    bool m_hasMoveTarget = false;
    engine::Vector3 m_movePosition;
    engine::Quaternion m_moveRotation;
    // The pose last written to the transform, to see code moving it.
    engine::Vector3 m_writtenPosition;
    engine::Quaternion m_writtenRotation;

    // Vehicle sub-steps of the wheel colliders on this body.
    float m_substepSpeedThreshold = 5.0f;
    int m_substepsBelow = 1;
    int m_substepsAbove = 1;
};

}  // namespace physics
