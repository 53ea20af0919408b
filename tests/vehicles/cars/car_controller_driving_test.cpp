// The car's driving model in fixed steps: the stick rules, turning on the spot, the hand-brake
// turn, the ground contacts, the climbing resistance, the engine's decay and stop, the forced
// landing and a copy's angular velocity.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/cars/car_controller.h"
#include "src/vehicles/parts/clone_rotation.h"
#include "src/vehicles/parts/engine_controller.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

// Drives CarController by hand, one physics step at a time. The fixture builds a grounded car with
// its own engine, a test sets the stick through x and y, and Drive moves the transform and calls
// MovePlayer; the checks then read the fields that step left on the car, its body and its engine.
// Torque, speed and ground contacts carry over between steps, so the order of calls within a test
// matters. The last test needs no car and checks CloneRotation alone.
class TestCar : public CarController {
public:
    using CarController::OnCollisionEnter;
    using CarController::OnCollisionExit;
    float XAxisControl() override { return x; }
    float YAxisControl() override { return y; }

    float x = 0.0f;
    float y = 0.0f;
};

class CarDrivingTest : public kr_test::VehicleTest {
protected:
    CarDrivingTest() {
        GameData::SetCurrentGame(Game::Dunmire);
        Join(false);
        auto* object = engine::GameObject::Create("Car");
        object->AddComponent<physics::BoxCollider>()->SetSize({2.0f, 1.0f, 4.0f});
        // Without gravity the fall speed in the air test comes from the car's own pull alone.
        object->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
        motor = object->AddComponent<EngineController>();
        car = object->AddComponent<TestCar>();
        car->engineController = motor;
        SetUpPlayerVehicle(*car, net::Network::LocalPlayer().ActorNumber);
        car->rb = object->GetComponent<physics::Rigidbody>();
        // Most expected numbers below rest on this 20: a stick of 0.3, for example, asks for 0.3 *
        // 20 = 6 of torque.
        car->data->speed = 200.0f;  // MaxSpeed 20 with the title's ratio 10
        car->terrainLayer = engine::LayerMask::NameToLayer("Terrain");
        car->SetIsOnGround(true);
    }

    // One driving step after the car travelled `travel` along its nose.
    void Drive(float travel = 0.1f) {
        // The car's speed is taken from how far the transform moved, so the position has to change
        // before the step runs.
        car->transform()->SetPosition(car->transform()->position() + car->transform()->forward() * travel);
        car->MovePlayer();
    }

    kr_test::VehicleLinksFake links;
    EngineController* motor = nullptr;
    TestCar* car = nullptr;
};

TEST_F(CarDrivingTest, AStickPushedHardSidewaysDrivesAtFullThrottle) {
    // The throttle stays at zero; the sideways push alone has to give the full 1.0 and with it the
    // whole torque of 20.
    car->x = 0.8f;
    Drive();
    EXPECT_FLOAT_EQ(car->joystickYAxis, 1.0f);
    EXPECT_FALSE(car->IsTankTurning());
    EXPECT_FLOAT_EQ(motor->RequiredTorque(), 20.0f);
    // x is still 0.8, so even a slight -0.2 becomes full reverse.
    car->y = -0.2f;
    Drive();
    EXPECT_FLOAT_EQ(car->joystickYAxis, -1.0f) << "forward unless the throttle is negative";
}

TEST_F(CarDrivingTest, ASmallSidewaysStickWithoutThrottleTurnsOnTheSpot) {
    // The throttle takes the stick's size, 0.3, and stays positive; the sign survives only in the
    // yaw.
    car->x = -0.3f;
    Drive();
    EXPECT_TRUE(car->IsTankTurning());
    EXPECT_FLOAT_EQ(car->joystickYAxis, 0.3f);
    EXPECT_FLOAT_EQ(car->affectedByControlsAvailableSpeed, 0.0f);
    // The yaw target uses the required torque (0.3 of 20) and the on-the-spot factor.
    EXPECT_FLOAT_EQ(car->affectedByTerrainAvailableSpeed, 6.0f);
    // Comes to -0.405: the 6.0 is the speed checked above and 1.5 the factor for turning on the
    // spot.
    EXPECT_FLOAT_EQ(car->affectedByControlsRotationSpeed, -0.3f * 6.0f * 0.15f * 1.5f);
    // Starting from no rotation, one step covers 0.8 of the way to the target: -0.324.
    EXPECT_FLOAT_EQ(car->currentRotationSpeed, car->affectedByControlsRotationSpeed * 0.8f);
    EXPECT_NEAR(car->rb->angularVelocity().y, car->currentRotationSpeed, 1e-4f);
}

TEST_F(CarDrivingTest, TheHandBrakeTurnEngagesOnlyAboveEightyPercentProgress) {
    links.hud.handBrake = true;
    car->x = 0.3f;
    struct Row {
        float speed;
        bool handBraking;
    };
    // Against the reachable 20 set below, the rows are a progress of 0.5 and 0.85, one on each
    // side of the limit.
    for (const Row row : {Row{10.0f, false}, Row{17.0f, true}}) {
        // The flag lives on the car, so it is cleared to keep one row from deciding the next.
        car->isHandBraking = false;
        car->currentSpeed = row.speed;
        car->affectedByTerrainSpeed = 20.0f;
        Drive();
        // Brake plus sideways stick starts this turn in both rows; only the hand brake depends on
        // the progress.
        EXPECT_TRUE(car->isArcadePoliceTurning) << row.speed;
        EXPECT_EQ(car->IsHandBraking(), row.handBraking) << row.speed;
    }
    car->x = 0.0f;
    car->y = 1.0f;
    Drive();
    EXPECT_TRUE(car->IsHandBraking()) << "the plain brake button brakes by hand";
}

TEST_F(CarDrivingTest, GroundedFromTheThirdTerrainContactUntilTheLastEnds) {
    car->SetIsOnGround(false);
    auto* ground = engine::GameObject::Create("Ground");
    ground->SetLayer(car->terrainLayer);
    auto* wall = engine::GameObject::Create("Wall");
    physics::Collision terrain;
    terrain.collider = ground->AddComponent<physics::BoxCollider>();
    physics::Collision other;
    other.collider = wall->AddComponent<physics::BoxCollider>();
    // The wall is not on the terrain layer. Were it counted, the two terrain contacts that follow
    // would make three and ground the car too early.
    car->OnCollisionEnter(other);
    car->OnCollisionEnter(terrain);
    car->OnCollisionEnter(terrain);
    EXPECT_FALSE(car->IsOnGround()) << "two contacts after the air are still the air";
    car->OnCollisionEnter(terrain);
    EXPECT_TRUE(car->IsOnGround());
    // Landing takes three contacts but leaving takes the end of all three. One is still open after
    // these two ends, and the wall's end must not use it up.
    car->OnCollisionExit(terrain);
    car->OnCollisionExit(terrain);
    car->OnCollisionExit(other);
    EXPECT_TRUE(car->IsOnGround());
    car->OnCollisionExit(terrain);
    EXPECT_FALSE(car->IsOnGround());

    car->OnCollisionExit(terrain);
    EXPECT_FALSE(car->IsOnGround()) << "an end without its start counts below no contact";
    // The surplus end above must leave no debt behind: three contacts are enough again, just as
    // from zero.
    for (int contact = 0; contact < 3; ++contact) car->OnCollisionEnter(terrain);
    EXPECT_TRUE(car->IsOnGround()) << "three contacts land the car again";
}

TEST_F(CarDrivingTest, AClimbLowersTheReachableSpeedAndADescentNeverRaisesIt) {
    car->y = 1.0f;
    struct Row {
        float pitch, angle, resistance, reachable;
    };
    // A negative pitch lifts the nose. Climbing gives 20 - 3.24 = 16.76; descending would give
    // 23.24 but is held at 20.
    for (const Row row : {Row{-10.0f, -10.0f, -3.24f, 16.76f}, Row{10.0f, 10.0f, 3.24f, 20.0f}}) {
        car->transform()->SetRotation(engine::Quaternion::Euler(row.pitch, 0.0f, 0.0f));
        Drive();
        EXPECT_NEAR(car->climbingAngle, row.angle, 1e-3f) << row.pitch;
        EXPECT_NEAR(car->climbingResistance, row.resistance, 1e-3f) << row.pitch;
        EXPECT_NEAR(car->affectedByTerrainSpeed, row.reachable, 1e-3f) << row.pitch;
    }
}

TEST_F(CarDrivingTest, AReleasedThrottleDecaysEightTimesSlowerThenTheStandingCarStopsTheEngine) {
    car->y = 1.0f;
    // Each step adds 0.0125 of torque, so ten give 0.125; the release below takes off an eighth of
    // a step, 0.0015625.
    for (int step = 0; step < 10; ++step) Drive();
    EXPECT_NEAR(motor->Torque(), 0.125f, 1e-5f);
    car->y = 0.0f;
    Drive();
    EXPECT_NEAR(motor->Torque(), 0.125f - 0.0015625f, 1e-5f);
    EXPECT_GT(car->CurrentSpeed(), 0.0f);
    // This tiny travel is not judged until the next step, so the engine must still be turning
    // here.
    Drive(0.005f);
    EXPECT_GT(motor->Torque(), 0.0f) << "the step reads the travel of the step before";
    // Now the 0.005 is read, counts as standing still, and clears the torque and the speed
    // together.
    Drive(0.0f);
    EXPECT_FLOAT_EQ(motor->Torque(), 0.0f);
    EXPECT_FLOAT_EQ(car->CurrentSpeed(), 0.0f);
}

TEST_F(CarDrivingTest, InTheAirThePullIsSixtyAtStandstillAndTwelveFromEightyPercent) {
    car->SetIsOnGround(false);
    // Here the frames step the car, not Drive, so it is marked as initialized by hand.
    car->m_isInitialized = true;
    struct Row {
        float startSpeed, pull;
    };
    for (const Row row : {Row{0.0f, 60.0f}, Row{12.0f, 12.0f}}) {
        car->y = row.startSpeed > 0.0f ? 1.0f : 0.0f;
        // Full torque at once makes 20 the speed aimed for; built up step by step it would stay
        // far too low for this row.
        motor->SetTorque(row.startSpeed > 0.0f ? 20.0f : 0.0f);
        car->currentSpeed = row.startSpeed;  // halfway to 20: 16, progress 0.8
        // The first row leaves a fall of 60 * 0.02 = 1.2 behind, which would otherwise add to the
        // 0.24 expected of the second.
        car->rb->SetVelocity({});
        Frames(1, 0.02f);
        EXPECT_NEAR(car->rb->velocity().y, -row.pull * 0.02f, 1e-3f) << row.startSpeed;
    }
}

TEST_F(CarDrivingTest, NoReachableSpeedMeansNoProgressAndNoInvalidNumber) {
    car->currentSpeed = 5.0f;
    // A plain division would be 5 / 0; the progress has to be zero instead.
    car->affectedByTerrainSpeed = 0.0f;
    EXPECT_FLOAT_EQ(car->AccelerationProgress(), 0.0f);
    car->y = 1.0f;
    // With the nose 60 degrees up the resistance uses up the whole 20, and the reachable speed
    // stops at zero instead of going negative.
    car->transform()->SetRotation(engine::Quaternion::Euler(-60.0f, 0.0f, 0.0f));
    // In the air the pull depends on the progress, so an invalid progress would end up in the
    // body's velocity.
    car->SetIsOnGround(false);
    Drive();
    EXPECT_FLOAT_EQ(car->affectedByTerrainSpeed, 0.0f);
    EXPECT_TRUE(std::isfinite(car->rb->velocity().y));
}

TEST(CloneRotationTest, OneDegreeInAFiftiethOfASecondIsFiftyDegreesASecond) {
    CloneRotation rotation;
    // The velocity comes from the last two stored rotations, so two stores are needed before
    // asking.
    rotation.Store(engine::Quaternion::identity());
    rotation.Store(engine::Quaternion::AngleAxis(1.0f, engine::Vector3::up()));
    const engine::Vector3 w = rotation.AngularVelocity(0.02f);
    // In radians: 1 degree is 0.01745, divided by 0.02 s gives 0.8727.
    EXPECT_NEAR(w.y, 0.8727f, 1e-3f);
    EXPECT_NEAR(w.x, 0.0f, 1e-5f);
    // A zero interval gives no rotation instead of a division by zero.
    EXPECT_EQ(rotation.AngularVelocity(0.0f), engine::Vector3{});
}

}  // namespace
