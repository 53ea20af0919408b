// Builds small physics scenes for the tests: boxes, spheres, bodies and a four-wheeled vehicle,
// stepped in the engine's 0.02 s fixed step (one step per frame).
#pragma once

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/wheel_collider.h"
#include "tests/testing/engine_fixture.h"

namespace kr_test {

// The helpers make everything through the engine and hand back bare pointers. The fixture
// remembers none of them, so a test has to keep what it wants to look at later.
class PhysicsTest : public EngineTest {
protected:
    static constexpr float kStep = 0.02f;

    // Each frame is one fixed step, so a count is also a time: Steps(40) runs 40 × 0.02 = 0.8 s.
    void Steps(int count) { runtime.RunFrames(count, kStep); }

    // The size is in full edge lengths about the position: a 1 m box at y 0.5 spans y 0 to 1. The
    // object has no rigidbody until Body is called on it.
    engine::GameObject* Box(engine::Vector3 position, engine::Vector3 size, int layer = 0) {
        engine::GameObject* object = engine::GameObject::Create("Box");
        object->transform()->SetPosition(position);
        object->SetLayer(layer);
        object->AddComponent<physics::BoxCollider>()->SetSize(size);
        return object;
    }

    physics::Rigidbody* Body(engine::GameObject* object, float mass) {
        auto* body = object->AddComponent<physics::Rigidbody>();
        body->SetMass(mass);
        return body;
    }

    struct Vehicle {
        engine::GameObject* root = nullptr;
        physics::Rigidbody* body = nullptr;
        std::vector<physics::WheelCollider*> wheels;  // front left, front right, rear left, rear right

        // Every wheel gets the whole torque, not a share of it, while the steer angle goes by
        // index. On a Tank, Drive(500, 0, 20) asks 500 of each of the four wheels, turns wheels 0
        // and 1 by 20 and sets the rear pair back to 0.
        void Drive(float motor, float brake, float steer) {
            for (size_t i = 0; i < wheels.size(); ++i) {
                wheels[i]->SetMotorTorque(motor);
                wheels[i]->SetBrakeTorque(brake);
                wheels[i]->SetSteerAngle(i < 2 ? steer : 0.0f);
            }
        }
    };

    // A 35 t hull (6 × 1.5 × 3.5 m box, centre of mass lowered) on four wheels of radius 0.6.
    Vehicle Tank(engine::Vector3 position, engine::Quaternion rotation = engine::Quaternion::identity()) {
        Vehicle tank;
        tank.root = engine::GameObject::Create("Tank");
        tank.root->transform()->SetPosition(position);
        tank.root->transform()->SetRotation(rotation);
        tank.root->AddComponent<physics::BoxCollider>()->SetSize({3.0f, 1.5f, 6.0f});
        tank.body = Body(tank.root, 35000.0f);
        tank.body->SetCenterOfMass({0.0f, -0.5f, 0.0f});
        // This order becomes the order of Vehicle::wheels, which Drive relies on: the two mounts
        // at +z come first, and -x before +x in each pair.
        const engine::Vector3 mounts[] = {{-1.6f, -0.5f, 2.2f}, {1.6f, -0.5f, 2.2f}, {-1.6f, -0.5f, -2.2f}, {1.6f, -0.5f, -2.2f}};
        for (const engine::Vector3& mount : mounts) {
            engine::GameObject* wheelObject = engine::GameObject::Create("Wheel");
            wheelObject->transform()->SetParent(tank.root->transform(), false);
            // Set after parenting, so the mount is measured from the hull and turns with the
            // rotation given to Tank.
            wheelObject->transform()->SetLocalPosition(mount);
            auto* wheel = wheelObject->AddComponent<physics::WheelCollider>();
            wheel->SetRadius(0.6f);
            wheel->SetMass(150.0f);
            wheel->SetSuspensionDistance(0.4f);
            wheel->SetSuspensionSpring({300000.0f, 40000.0f, 0.5f});
            tank.wheels.push_back(wheel);
        }
        return tank;
    }
};

}  // namespace kr_test
