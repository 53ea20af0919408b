// A wheel on a body, modelled by a suspension ray: each physics step it casts from its mount
// (`center` on its object) down the object's up axis over the suspension travel plus the radius,
// pushes the body off the ground with the spring and damper, and passes the motor, brake and tyre
// grip to the ground through its friction curves. It is not a shape in the world and casts never
// hit it. The wheel works while a Rigidbody lives on its object or above it; torques and the
// steering angle are set by the vehicle every step. Owned by its GameObject; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "platform/physics/wheel_types.h"

namespace physics {

class PhysicsWorld;
class Rigidbody;

class WheelCollider final : public engine::Behaviour {
public:
    float radius() const { return m_radius; }
    void SetRadius(float value);
    float mass() const { return m_mass; }
    void SetMass(float value);
    float suspensionDistance() const { return m_suspensionDistance; }
    void SetSuspensionDistance(float value);
    float wheelDampingRate() const { return m_wheelDampingRate; }
    void SetWheelDampingRate(float value);
    // Where the forces act: this far above the bottom of the wheel at rest.
    float forceAppPointDistance() const { return m_forceAppPointDistance; }
    void SetForceAppPointDistance(float value);
    engine::Vector3 center() const { return m_center; }
    void SetCenter(engine::Vector3 value);
    const JointSpring& suspensionSpring() const { return m_suspensionSpring; }
    void SetSuspensionSpring(const JointSpring& value);
    const WheelFrictionCurve& forwardFriction() const { return m_forwardFriction; }
    void SetForwardFriction(const WheelFrictionCurve& value);
    const WheelFrictionCurve& sidewaysFriction() const { return m_sidewaysFriction; }
    void SetSidewaysFriction(const WheelFrictionCurve& value);

    // Newton metres; degrees about the object's up axis, positive to the right.
    float motorTorque() const { return m_motorTorque; }
    void SetMotorTorque(float value);
    float brakeTorque() const { return m_brakeTorque; }
    void SetBrakeTorque(float value);
    float steerAngle() const { return m_steerAngle; }
    void SetSteerAngle(float value);

    // Turns per minute of the wheel.
    float rpm() const { return m_rpm; }
    bool isGrounded() const { return m_grounded; }
    // The body's mass this wheel carries.
    float sprungMass() const;
    Rigidbody* attachedRigidbody() const { return m_body; }
    // The last step's contact; false (and `hit` untouched) while in the air.
    bool GetGroundHit(WheelHit& hit) const;
    // Where the visible wheel is: on the suspension, steered and spun.
    void GetWorldPose(engine::Vector3& position, engine::Quaternion& rotation) const;
    // Sub-steps of the wheel model for every wheel of this wheel's body: `stepsBelow` while the
    // body is slower than `speedThreshold` (metres per second), `stepsAbove` otherwise.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    static const bool s_registered;

    // One physics step of the wheel: its forces go to the body's pending forces.
    void Simulate(float step);
    void SpinFreely(float step);
    void WakeBody();
    void AttachBody();
    void DetachBody();
    bool Valid(float value, bool positive, const char* what) const;
    bool ValidCurve(const WheelFrictionCurve& value) const;

    // Stored fields.
    float m_mass = 20.0f;
    float m_radius = 0.5f;
    float m_wheelDampingRate = 0.25f;
    float m_suspensionDistance = 0.3f;
    float m_forceAppPointDistance = 0.0f;
    engine::Vector3 m_center;
    JointSpring m_suspensionSpring;
    WheelFrictionCurve m_forwardFriction;
    WheelFrictionCurve m_sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

    float m_motorTorque = 0.0f;
    float m_brakeTorque = 0.0f;
    float m_steerAngle = 0.0f;

    Rigidbody* m_body = nullptr;
    bool m_grounded = false;
    WheelHit m_hit;
    float m_compression = 0.0f;  // metres of travel used
    float m_angularVelocity = 0.0f;  // radians per second about the axle
    float m_rpm = 0.0f;
    float m_spinAngle = 0.0f;  // degrees
};

}  // namespace physics
