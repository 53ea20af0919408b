// The transmissions: which wheels spin and by how much, four-wheel drive, and the tank step.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "src/vehicles/parts/transmission_controller.h"
#include "src/vehicles/parts/transmission_controller_lk.h"
#include "src/vehicles/parts/transmission_controller_ug.h"
#include "src/vehicles/parts/wheel.h"
#include "src/vehicles/tanks/tank_controller_lk.h"
#include "src/vehicles/tanks/tank_controller_ug.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

class TransmissionControllerTest : public kr_test::VehicleTest {
protected:
    TransmissionControllerTest() { Join(false); }

    // The wheel is built on an inactive object, so its parent, mode and ray setting are in place
    // before it is activated. With the ray off, a wheel counts as touching something when the test
    // says so.
    Wheel* AddWheel(engine::GameObject& vehicle, Wheel::Mode mode) {
        auto* object = engine::GameObject::Create("Wheel");
        object->SetActive(false);
        object->transform()->SetParent(vehicle.transform(), false);
        auto* wheel = object->AddComponent<Wheel>();
        wheel->mode = mode;
        wheel->raycastEnabled = false;
        object->SetActive(true);
        return wheel;
    }
    // Gives the wheel's turn about x in signed degrees. The angle between two rotations has no
    // sign, so the sign is taken from the x component: a turn of -2.8 degrees has a slightly
    // negative x. This holds for the small turns about one axis used here.
    static float TurnAboutX(const Wheel& wheel) {
        const engine::Quaternion q = wheel.transform()->localRotation();
        return engine::Quaternion::Angle(engine::Quaternion::identity(), q) * (q.x < 0.0f ? -1.0f : 1.0f);
    }
};

TEST_F(TransmissionControllerTest, OnlyFreeWheelsAndDrivenWheelsOnTheGroundSpin) {
    kr_test::TestVehicle* car = Spawn(net::Network::LocalPlayer().ActorNumber);
    Wheel* free = AddWheel(*car->gameObject(), Wheel::Mode::Driving);
    Wheel* driven = AddWheel(*car->gameObject(), Wheel::Mode::Driven);
    // The transmission is added after its wheels. One Driven wheel beside a Driving one is enough
    // to make it not four-wheel drive.
    auto* transmission = car->gameObject()->AddComponent<TransmissionController>();
    EXPECT_FALSE(transmission->is4WD);

    // A spin of 1 turns a wheel by 2.8 degrees here, against 8 for the tank transmissions below.
    transmission->Spin(1.0f);
    EXPECT_NEAR(TurnAboutX(*free), 2.8f, 1e-3f);
    EXPECT_NEAR(TurnAboutX(*driven), 0.0f, 1e-3f) << "a driven wheel touching nothing stays still";
    driven->SetIsTouchedSomething(true);
    // The inverse flag flips the sign, and turns add up: the free wheel goes from 2.8 back to 0,
    // while the driven one, now touching, goes from 0 to -2.8.
    transmission->inverse = true;
    transmission->Spin(1.0f);
    EXPECT_NEAR(TurnAboutX(*free), 0.0f, 1e-3f);
    EXPECT_NEAR(TurnAboutX(*driven), -2.8f, 1e-3f);
}

TEST_F(TransmissionControllerTest, WithoutWheelsItCountsAsFourWheelDrive) {
    kr_test::TestVehicle* car = Spawn(net::Network::LocalPlayer().ActorNumber);
    auto* transmission = car->gameObject()->AddComponent<TransmissionController>();
    EXPECT_TRUE(transmission->is4WD);
    EXPECT_TRUE(transmission->wheels.empty());
    // Nothing is expected of these two calls except that they return with an empty wheel list.
    transmission->Spin(1.0f);
    transmission->Receive();  // no car beside it: nothing to read
}

TEST_F(TransmissionControllerTest, TheTankStepSpinsWithTheSteeringWhenTurningOnTheSpot) {
    auto* object = engine::GameObject::Create("TankLK");
    object->SetActive(false);
    auto* tank = object->AddComponent<TankControllerLK>();
    object->SetActive(true);
    // The modes are flags and can be combined: this wheel both spins and steers.
    Wheel* wheel = AddWheel(*object, Wheel::Mode::Driving | Wheel::Mode::Turning);
    auto* transmission = object->AddComponent<TransmissionControllerLK>();
    ASSERT_EQ(transmission->tankController.Get(), tank);
    EXPECT_FLOAT_EQ(transmission->SpinRatio(), 8.0f);

    // With no throttle the steering value drives the spin: 0.5 × 8 = 4 degrees. The turn value is
    // eased and goes half of the way to its target in one step: from 0 towards 0.5 gives 0.25.
    tank->xAxisAcceleration = 0.5f;
    transmission->Receive();
    EXPECT_NEAR(TurnAboutX(*wheel), 4.0f, 1e-3f);
    EXPECT_FLOAT_EQ(transmission->currentTurnValue, 0.25f);
    // The throttle now replaces the steering as the source of the spin: -0.25 × 8 = -2, and 4 - 2
    // = 2 degrees. The steering is still eased meanwhile: from 0.25 halfway to 0.5 gives 0.375.
    tank->yAxisAcceleration = -0.25f;
    transmission->Receive();
    EXPECT_NEAR(TurnAboutX(*wheel), 2.0f, 1e-3f) << "the throttle spins it once it is set";
    EXPECT_FLOAT_EQ(transmission->currentTurnValue, 0.375f);
}

TEST_F(TransmissionControllerTest, TheUgrastanTransmissionFindsItsTankAndSpinsAtTheTankRatio) {
    auto* object = engine::GameObject::Create("TankUG");
    object->SetActive(false);
    auto* tank = object->AddComponent<TankControllerUG>();
    object->SetActive(true);
    Wheel* wheel = AddWheel(*object, Wheel::Mode::Driving);
    auto* transmission = object->AddComponent<TransmissionControllerUG>();
    EXPECT_EQ(transmission->tankController.Get(), tank);
    // 0.5 × 8 = 4 degrees, the same ratio as the other tank transmission.
    transmission->Spin(0.5f);
    EXPECT_NEAR(TurnAboutX(*wheel), 4.0f, 1e-3f);
    transmission->Receive();  // the title's tank reports no axis accelerations: nothing turns
    EXPECT_NEAR(TurnAboutX(*wheel), 4.0f, 1e-3f);
}

}  // namespace
