/*
 * Drives a four-wheeled tank on sprung wheels and checks its rest, drive, braking, steering, hold
 * on a slope, refusal of bad input and repeatability. The fixture lays the ground, Tank builds the
 * vehicle, Drive sets motor torque, brake torque and steer angle in that order, and Steps turns
 * them into motion. Slip and load are read from each wheel's ground hit, speed and pose from the
 * body and its root. The determinism test stays outside the fixture and builds its scene by hand,
 * since each of its runs needs a runtime of its own.
 */
#include "platform/physics/wheel_collider.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "tests/physics/physics_scene.h"
#include "tests/testing/log_capture.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

class WheelTest : public kr_test::PhysicsTest {
protected:
    // The box is 1 thick and centred at -0.5, so its top lies at y = 0 and heights in the tests
    // are heights above the ground.
    void SetUp() override { ground = Box({0, -0.5f, 0}, {400, 1, 400}); }

    // Degrees from +z towards +x: a forward of (0, 0, 1) reads 0 and (1, 0, 0) reads 90, so a
    // right turn is positive. The y part is left out, so pitching on the springs does not count as
    // turning.
    float Heading(const Vehicle& tank) const {
        const Vector3 forward = tank.root->transform()->forward();
        return std::atan2(forward.x, forward.z) * engine::Mathf::Rad2Deg;
    }

    engine::GameObject* ground = nullptr;
};

TEST_F(WheelTest, SettlesOnItsSuspensionWithoutJitter) {
    Vehicle tank = Tank({0, 1.3f, 0});
    Steps(150);
    float low = 1e9f, high = -1e9f;
    // The tank has had 150 steps to settle. These 50 record the band its height moves in, which
    // shows jitter that a single reading could miss.
    for (int i = 0; i < 50; ++i) {
        Steps(1);
        low = std::min(low, tank.root->transform()->position().y);
        high = std::max(high, tank.root->transform()->position().y);
    }
    EXPECT_LT(high - low, 0.0005f);
    EXPECT_LT(tank.body->velocity().magnitude(), 0.01f);
    for (physics::WheelCollider* wheel : tank.wheels) {
        ASSERT_TRUE(wheel->isGrounded());
        physics::WheelHit hit;
        ASSERT_TRUE(wheel->GetGroundHit(hit));
        EXPECT_EQ(hit.collider, ground->GetComponent<physics::Collider>());
        // Each wheel carries a quarter of the weight, 35000 · 9.81 / 4 or about 85,838 N, with a
        // tenth of that allowed either way. The sprung mass below is the same share in kilograms,
        // 35000 / 4 = 8750.
        EXPECT_NEAR(hit.force, 35000.0f * 9.81f / 4.0f, 35000.0f * 9.81f / 4.0f * 0.1f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
        EXPECT_NEAR(wheel->sprungMass(), 8750.0f, 1e-2f);
        Vector3 position;
        Quaternion rotation;
        wheel->GetWorldPose(position, rotation);
        EXPECT_NEAR(position.y, 0.6f, 0.05f);  // resting on the ground at its radius
    }
}

// A vehicle left standing on its springs reads exactly still, so it can count as idle; drive sets it going.
TEST_F(WheelTest, AParkedVehicleSleepsOnItsSpringsUntilDriven) {
    Vehicle tank = Tank({0, 1.3f, 0});
    Steps(250);
    ASSERT_TRUE(tank.body->IsSleeping());
    EXPECT_EQ(tank.body->velocity(), Vector3::zero());
    for (physics::WheelCollider* wheel : tank.wheels) EXPECT_TRUE(wheel->isGrounded());

    // The motor torque alone has to wake the body; nothing here calls WakeUp.
    tank.Drive(6000.0f, 0.0f, 0.0f);
    Steps(50);
    EXPECT_FALSE(tank.body->IsSleeping());
    EXPECT_GT(tank.body->velocity().z, 0.5f);
}

TEST_F(WheelTest, DrivesBrakesAndTurns) {
    Vehicle tank = Tank({0, 1.3f, 0});
    Steps(100);
    tank.Drive(6000.0f, 0.0f, 0.0f);
    Steps(150);
    const float speed = tank.body->velocity().z;
    EXPECT_GT(speed, 2.0f);
    EXPECT_NEAR(tank.body->velocity().x, 0.0f, 0.05f);
    EXPECT_NEAR(Heading(tank), 0.0f, 0.5f);
    physics::WheelHit hit;
    ASSERT_TRUE(tank.wheels[2]->GetGroundHit(hit));
    EXPECT_LT(hit.forwardSlip, 0.0f);  // driving slip
    // A wheel of radius 0.6 rolling at v turns at v / 0.6 radians a second, and 60 / 2π makes that
    // rpm: 2 m/s is about 31.8. A driven wheel slips ahead of the ground, so its rpm should not be
    // lower; 0.95 leaves some margin.
    EXPECT_GT(tank.wheels[2]->rpm(), speed / 0.6f * 60.0f / (2.0f * engine::Mathf::PI) * 0.95f);

    tank.Drive(0.0f, 20000.0f, 0.0f);
    // The braking slip is read after a single step, while the tank still rolls. Once it has
    // stopped there would be no such slip to see.
    Steps(1);
    ASSERT_TRUE(tank.wheels[2]->GetGroundHit(hit));
    EXPECT_GT(hit.forwardSlip, 0.0f);  // braking slip
    Steps(300);
    EXPECT_LT(tank.body->velocity().magnitude(), 0.05f);
    const float stoppedAt = tank.root->transform()->position().z;
    Steps(50);
    // A braked tank must stand, not creep: 50 more steps may move it by a centimetre at most.
    EXPECT_NEAR(tank.root->transform()->position().z, stoppedAt, 0.01f);

    tank.Drive(6000.0f, 0.0f, 20.0f);
    Steps(250);
    EXPECT_GT(Heading(tank), 10.0f);  // a right turn
    EXPECT_GT(tank.root->transform()->position().x, stoppedAt * 0.0f + 1.0f);
    ASSERT_TRUE(tank.wheels[0]->GetGroundHit(hit));
    EXPECT_NE(hit.sidewaysSlip, 0.0f);
    EXPECT_GT(tank.root->transform()->up().y, 0.95f);  // upright
}

TEST_F(WheelTest, HoldsOnATwentyDegreeSlopeWithItsBrakes) {
    engine::GameObject* slope = Box({0, 20, 100}, {40, 1, 60});
    slope->transform()->SetRotation(Quaternion::Euler(-20.0f, 0.0f, 0.0f));  // rising towards +z
    const Quaternion tilt = Quaternion::Euler(-20.0f, 0.0f, 0.0f);
    // The start is offset along the slope's own up, so the tank begins parallel to the surface.
    // The slab's top is 0.5 from its centre, which leaves 1.8 - 0.5 = 1.3 above it, the same
    // height as on flat ground.
    Vehicle tank = Tank(Vector3{0, 20, 100} + tilt * Vector3{0, 1.8f, 0}, tilt);
    tank.Drive(0.0f, 30000.0f, 0.0f);
    Steps(150);
    const Vector3 settled = tank.root->transform()->position();
    Steps(150);
    EXPECT_LT((tank.root->transform()->position() - settled).magnitude(), 0.01f);
    for (physics::WheelCollider* wheel : tank.wheels) EXPECT_TRUE(wheel->isGrounded());

    tank.Drive(0.0f, 0.0f, 0.0f);  // brakes off: it rolls back down
    Steps(100);
    EXPECT_LT(tank.root->transform()->position().z, settled.z - 1.0f);
}

TEST_F(WheelTest, SubstepsAndBadInputAreHonoured) {
    Vehicle tank = Tank({0, 1.3f, 0});
    tank.wheels[0]->ConfigureVehicleSubsteps(5.0f, 10, 10);
    tank.Drive(6000.0f, 0.0f, 0.0f);
    Steps(150);
    EXPECT_GT(tank.body->velocity().z, 2.0f);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    tank.wheels[0]->SetMotorTorque(nan);
    tank.wheels[0]->SetBrakeTorque(-5.0f);
    tank.wheels[0]->SetRadius(0.0f);
    tank.wheels[0]->ConfigureVehicleSubsteps(5.0f, 0, 10);
    // The NaN torque, the negative brake torque, the zero radius and the zero substep count are
    // refused with one error each, and the wheel keeps the 6000 that Drive gave it.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "WheelCollider 'Wheel': radius must be above 0, not 0; refused"));
    EXPECT_EQ(tank.wheels[0]->motorTorque(), 6000.0f);
    Steps(10);
    EXPECT_TRUE(std::isfinite(tank.root->transform()->position().z));
}

// Two runs of the same drive, each in a fresh engine, end in the same poses to the bit.
TEST(WheelDeterminism, SameSceneAndInputsGiveTheSamePoses) {
    kr_test::LogCapture log;
    auto run = [] {
        engine::Runtime runtime;
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<physics::BoxCollider>()->SetSize({400, 1, 400});
        std::vector<physics::WheelCollider*> wheels;
        engine::GameObject* root = engine::GameObject::Create("Tank");
        root->transform()->SetPosition({0, 1.3f, 0});
        root->AddComponent<physics::BoxCollider>()->SetSize({3.0f, 1.5f, 6.0f});
        auto* body = root->AddComponent<physics::Rigidbody>();
        body->SetMass(35000.0f);
        for (float x : {-1.6f, 1.6f}) {
            // The left pair is made first, and the front wheel before the rear in each pair. Even
            // indices are therefore front wheels, which the steering below relies on.
            for (float z : {2.2f, -2.2f}) {
                engine::GameObject* wheelObject = engine::GameObject::Create("Wheel");
                wheelObject->transform()->SetParent(root->transform(), false);
                wheelObject->transform()->SetLocalPosition({x, -0.5f, z});
                auto* wheel = wheelObject->AddComponent<physics::WheelCollider>();
                wheel->SetRadius(0.6f);
                wheel->SetSuspensionSpring({300000.0f, 40000.0f, 0.5f});
                wheels.push_back(wheel);
            }
        }
        for (int i = 0; i < 300; ++i) {
            for (size_t w = 0; w < wheels.size(); ++w) {
                // Torque for 200 frames, then 100 without. The inputs depend on nothing but the
                // frame number and the wheel's index, so both runs receive the same.
                wheels[w]->SetMotorTorque(i < 200 ? 5000.0f : 0.0f);
                wheels[w]->SetSteerAngle(w % 2 == 0 ? 15.0f : 0.0f);
            }
            // A constant frame length keeps real time out of the simulation; with measured times
            // the two runs could take different steps.
            runtime.RunFrame(0.02f);
        }
        // The pair holds the pose by value, so it outlives the runtime, which ends with this
        // lambda.
        return std::pair{root->transform()->position(), root->transform()->rotation()};
    };
    const auto first = run();
    const auto second = run();
    EXPECT_EQ(first.first.x, second.first.x);
    EXPECT_EQ(first.first.y, second.first.y);
    EXPECT_EQ(first.first.z, second.first.z);
    EXPECT_EQ(first.second.w, second.second.w);
    EXPECT_EQ(first.second.y, second.second.y);
    // Two runs in which nothing moved would also match. The tank starts 1.3 from the origin, so
    // more than 5 means it drove.
    EXPECT_GT(first.first.magnitude(), 5.0f);
}

}  // namespace
