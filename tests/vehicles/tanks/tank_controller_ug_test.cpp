// The configured title's wheel-collider driving: brakes, steering backlash, torque fading, turning
// on the spot, the stabiliser and the reset on respawn.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/fx/scenery/skidmarks_point.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/parts/wheel_ug.h"
#include "src/vehicles/tanks/tank_controller_ug.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

// Stands in for the player's input: the driving code asks for its axes through these two
// overrides, so a test sets throttle (y) and steering (x) as plain numbers and needs no input
// system.
class TestTankUG : public TankControllerUG {
public:
    float XAxisControl() override { return x; }
    float YAxisControl() override { return y; }

    float x = 0.0f;
    float y = 0.0f;
};

// Tests here mostly call the driving step by hand and read the torques and angles it leaves on the
// wheel colliders. The body has no gravity and no ground under it, so a speed set on the rigidbody
// is the speed the next step works with.
class TankControllerUGTest : public kr_test::VehicleTest {
protected:
    TankControllerUGTest() {
        Join(false);
        auto* object = engine::GameObject::Create("TankUG");
        object->AddComponent<physics::BoxCollider>()->SetSize({2.0f, 1.0f, 4.0f});
        object->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
        tank = object->AddComponent<TestTankUG>();
        // Front axle drives and steers, rear axle only drives.
        for (const bool front : {true, false}) {
            // The loop order fixes the indexes used below: axleInfos[0] is the front, steered axle
            // and axleInfos[1] the rear one.
            AxleInfo axle;
            axle.motor = true;
            axle.steering = front;
            axle.leftWheel = Wheel(front ? "FL" : "RL");
            axle.rightWheel = Wheel(front ? "FR" : "RR");
            tank->axleInfos.push_back(axle);
        }
        SetUpPlayerVehicle(*tank, net::Network::LocalPlayer().ActorNumber);
        tank->rb = object->GetComponent<physics::Rigidbody>();
        tank->data->speed = 72.0f;  // MaxSpeed 36, a top speed of 10 m/s
        // The limits follow from data->speed, so they are worked out after the record is changed.
        // With a top speed of 10 m/s the squared fade limits become 64 (8 m/s) and 100.
        tank->CalculateSpeedLimits();
    }

    // Creates a wheel with its own collider below the tank, which must already exist. The wheel
    // keeps its local pose under the parent, so all four sit at the tank's origin; the tests look
    // at what is written to the colliders, not at where they are.
    WheelUG* Wheel(const std::string& name) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetParent(tank->transform(), false);
        auto* wheel = object->AddComponent<WheelUG>();
        wheel->col = object->AddComponent<physics::WheelCollider>();
        return wheel;
    }
    // Picks a wheel's collider: axle 0 steers, axle 1 does not, and the left wheel is the default.
    physics::WheelCollider& Col(std::size_t axle, bool left = true) {
        return left ? *tank->axleInfos[axle].leftWheel->col : *tank->axleInfos[axle].rightWheel->col;
    }
    // The vehicle moving at `forward` m/s: one step reads the speed, then the frame's control state.
    void At(float forward) {
        tank->rb->SetVelocity({0.0f, 0.0f, forward});
        tank->MovePlayer();
        tank->UpdateControlState();
    }

    kr_test::VehicleLinksFake links;
    TestTankUG* tank = nullptr;
};

TEST_F(TankControllerUGTest, BrakesHoldWhenStandingAndWhenPullingAgainstTheMotion) {
    struct Row {
        float speed, throttle;
        bool brake;
    };
    // Opposite throttle brakes first and reverses later: at 0.5 m/s pulling back still brakes, at
    // 0.3 m/s the brake is already released, so the limit lies between the two. The row at -0.5
    // checks the same rule when rolling backwards.
    for (const Row row : {Row{0.0f, 0.0f, true}, Row{0.0f, 1.0f, false}, Row{0.5f, -1.0f, true}, Row{0.3f, -1.0f, false},
                          Row{-0.5f, 1.0f, true}, Row{0.5f, 1.0f, false}}) {
        tank->y = row.throttle;
        At(row.speed);
        EXPECT_EQ(tank->isBrake, row.brake) << row.speed << " " << row.throttle;
        // At() settles isBrake after its driving step, so a second step is needed to carry the new
        // state to the wheels' brake torque.
        tank->MovePlayer();
        for (const bool left : {true, false}) {
            EXPECT_FLOAT_EQ(Col(1, left).brakeTorque(), row.brake ? 300.0f : 0.0f) << row.speed << " " << row.throttle;
        }
    }
}

TEST_F(TankControllerUGTest, SteeringFollowsTheInputByThreeDegreesAStep) {
    tank->y = 1.0f;
    tank->x = 1.0f;
    tank->rb->SetVelocity({0.0f, 0.0f, 5.0f});
    std::vector<float> angles;
    for (int step = 0; step < 8; ++step) {
        tank->MovePlayer();
        angles.push_back(Col(0).steerAngle());
        EXPECT_FLOAT_EQ(Col(1).steerAngle(), 0.0f);
    }
    // Six steps of 3 degrees reach 18; the seventh would give 21 and is held at the limit of 20.
    // Whole numbers this small are exact as floats, so the list can be compared without a
    // tolerance.
    EXPECT_EQ(angles, (std::vector<float>{3.0f, 6.0f, 9.0f, 12.0f, 15.0f, 18.0f, 20.0f, 20.0f}));
}

TEST_F(TankControllerUGTest, TheMotorFadesOutBetweenEightyPercentAndTheTopSpeed) {
    tank->y = 1.0f;
    struct Row {
        float speed, torque;
    };
    // The fade is linear in the squared speed, not in the speed. At 9 m/s it is (81 - 64) / (100 -
    // 64) = 17/36, which leaves about 3167 of 6000, where a fade linear in speed would leave 3000.
    // At 12 m/s the torque stays at zero and does not turn negative.
    for (const Row row : {Row{8.0f, 6000.0f}, Row{9.0f, 6000.0f * (1.0f - 17.0f / 36.0f)}, Row{10.0f, 0.0f},
                          Row{12.0f, 0.0f}}) {
        tank->rb->SetVelocity({0.0f, 0.0f, row.speed});
        tank->MovePlayer();
        EXPECT_NEAR(Col(0).motorTorque(), row.torque, 0.05f) << row.speed;
        EXPECT_NEAR(Col(1, false).motorTorque(), row.torque, 0.05f) << row.speed;
    }
}

TEST_F(TankControllerUGTest, TurningOnTheSpotDrivesOnlyTheSteeredAxleAndFadesEarlier) {
    tank->x = 1.0f;
    At(0.0f);
    ASSERT_TRUE(tank->IsRotateOnPlace());
    // The two roots are the start and the end of the fade as shares of the top speed: about 2.53
    // and 3.16 m/s. Squared that is about 6.4 and 10, a tenth of the 64 and 100 used when driving.
    EXPECT_NEAR(std::sqrt(tank->sqrDragStartVelocity) / 10.0f, 0.253f, 0.001f);
    EXPECT_NEAR(std::sqrt(tank->sqrDragStartVelocity + tank->sqrDragVelocityRange) / 10.0f, 0.316f, 0.001f);
    // At the 3 degrees a step seen when driving, 40 degrees take 14 steps, so 20 are enough for
    // the angle to settle at its limit.
    for (int step = 0; step < 20; ++step) tank->MovePlayer();
    EXPECT_NEAR(Col(0).motorTorque(), 600.0f * 1.2f, 0.01f);
    EXPECT_FLOAT_EQ(Col(1).motorTorque(), 0.0f);
    EXPECT_FLOAT_EQ(Col(0).steerAngle(), 40.0f);
    EXPECT_FLOAT_EQ(Col(0).brakeTorque(), 0.0f);  // the standing brake is off while turning

    tank->y = 1.0f;  // throttle leaves it
    // The control state has to be worked out again before the change of throttle shows; the fade
    // then starts at 8 m/s as in normal driving.
    At(0.0f);
    EXPECT_FALSE(tank->IsRotateOnPlace());
    EXPECT_NEAR(std::sqrt(tank->sqrDragStartVelocity), 8.0f, 1e-4f);
}

TEST_F(TankControllerUGTest, UpsideDownTheRollTorqueFollowsTheRollRate) {
    const engine::Vector3 upsideDown{0.0f, -1.0f, 0.0f};
    // The torque has the same sign as the rate, so a tank on its roof is helped along in the
    // direction it already rolls instead of being held there.
    EXPECT_FLOAT_EQ(tank->StabiliserTorque(upsideDown, {0.5f, 0.0f, 0.0f}).x, 400.0f);
    EXPECT_FLOAT_EQ(tank->StabiliserTorque(upsideDown, {-0.5f, 0.0f, 0.0f}).x, -400.0f);
    // Upright and still: nothing to correct.
    EXPECT_EQ(tank->StabiliserTorque(engine::Vector3::up(), {}), engine::Vector3{});
    // Leaning right: turned back towards world up about the forward axis.
    const engine::Vector3 leaning = engine::Vector3{0.2f, 1.0f, 0.0f}.normalized();
    // A positive turn about z carries +y towards -x, which brings an up vector leaning to +x back
    // to the vertical.
    EXPECT_GT(tank->StabiliserTorque(leaning, {}).z, 0.0f);
}

TEST_F(TankControllerUGTest, TheMainVehiclesRespawnStopsItAndItsWheels) {
    tank->m_isInitialized = true;
    tank->y = 1.0f;
    tank->x = 1.0f;
    tank->rb->SetVelocity({0.0f, 0.0f, 5.0f});
    // Gives the wheels a torque and a steering angle first; without this step the zeros checked
    // after the respawn would prove nothing.
    tank->MovePlayer();
    tank->Respawn({10.0f, 0.0f, 0.0f}, engine::Quaternion::identity(), true);
    EXPECT_EQ(tank->rb->velocity(), engine::Vector3{});
    for (std::size_t axle : {0u, 1u}) {
        EXPECT_FLOAT_EQ(Col(axle).motorTorque(), 0.0f);
        EXPECT_FLOAT_EQ(Col(axle).steerAngle(), 0.0f);
    }
}

TEST_F(TankControllerUGTest, OnlyItsOwnKillStopsItAndItsWheels) {
    tank->Subscriptions();
    tank->y = 1.0f;
    tank->x = 1.0f;
    tank->rb->SetVelocity({0.0f, 0.0f, 5.0f});
    tank->MovePlayer();
    const auto kill = [](std::int32_t victim) {
        EventInfo_III killed(victim, 99, 0);
        // The event lives in this call's frame, so its receivers must be done with it when Send
        // returns. The checks after a kill rely on the same thing and run no frame in between.
        Dispatcher::Send(EventId::TankKilled, &killed, Dispatcher::EventTargetType::Local);
    };
    // Another vehicle's death reaches the same handler, which has to compare the victim with its
    // own player id before it stops anything.
    kill(99);
    EXPECT_NE(tank->rb->velocity(), engine::Vector3{});
    EXPECT_NE(Col(0).motorTorque(), 0.0f);
    kill(tank->data->playerId);
    EXPECT_EQ(tank->rb->velocity(), engine::Vector3{});
    for (std::size_t axle : {0u, 1u}) {
        EXPECT_FLOAT_EQ(Col(axle).motorTorque(), 0.0f);
        EXPECT_FLOAT_EQ(Col(axle).steerAngle(), 0.0f);
    }
    // Pairs with the subscription at the top, so that no handler of this tank stays with the
    // dispatcher. The checks above do not end the test when they fail, so this line is still
    // reached.
    tank->Unsubscriptions();
}

TEST_F(TankControllerUGTest, SkidMarksAreCutOnceWhileStandingAndOffTheGroundWhileMoving) {
    std::vector<SkidmarksPoint*> points;
    for (const char* name : {"SkidLeft", "SkidRight"}) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetParent(tank->transform(), false);
        points.push_back(object->AddComponent<SkidmarksPoint>());
        tank->skidmarkPoints.emplace_back(points.back());
    }
    tank->m_isInitialized = true;
    const auto strips = [&] {
        std::vector<std::int32_t> ids;
        for (const SkidmarksPoint* point : points) ids.push_back(point->lastSkidmarkId);
        return ids;
    };
    // Marks both points as having an open strip; -1 means none, and any other id would serve as
    // well as 7.
    const auto drawing = [&] {
        for (SkidmarksPoint* point : points) point->lastSkidmarkId = 7;
    };
    const std::vector<std::int32_t> cut{-1, -1};
    const std::vector<std::int32_t> kept{7, 7};

    drawing();
    // 0.4 m/s still counts as standing, so a slight creep does not keep a strip open.
    At(0.4f);
    Frames(1);
    EXPECT_EQ(strips(), cut) << "standing";
    drawing();
    // The ids are set again without a change of speed, so a cut made in every standing frame would
    // show here as -1.
    Frames(1);
    EXPECT_EQ(strips(), kept) << "cut only once while it stands";
    // The ids are still 7 from the step before. Nothing lies under the wheels, so the missing
    // ground contact must cut them although the tank moves.
    At(5.0f);
    Frames(1);
    EXPECT_EQ(strips(), cut) << "moving with no ground under the wheels";
}

}  // namespace
