// The configured title's wheel: its spin, its shown steering, and a copy's own ground ray.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/wheel_collider.h"
#include "src/vehicles/parts/wheel_ug.h"
#include "src/vehicles/tanks/tank_controller_ug.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

class WheelUGTest : public kr_test::VehicleTest {
protected:
    WheelUGTest() { Join(false); }

    // A wheel of a tank driven by `actor` (0: this client), its collider on a child object.
    WheelUG* MakeWheel(std::int32_t actor, engine::Vector3 at = {}) {
        auto* tankObject = engine::GameObject::Create("TankUG");
        tankObject->transform()->SetPosition(at);
        tank = tankObject->AddComponent<TankControllerUG>();
        // The tank gets its owner before the wheel is added, so the wheel is created under a tank
        // already known as own or as a copy. An actor of 0 is replaced by the local player's
        // number for the owner.
        SetUpPlayerVehicle(*tank, actor != 0 ? actor : net::Network::LocalPlayer().ActorNumber, 0, actor);
        auto* object = engine::GameObject::Create("Wheel");
        object->transform()->SetParent(tankObject->transform(), false);
        auto* wheel = object->AddComponent<WheelUG>();
        // The collider has an object of its own, so a copy can switch it off while the wheel
        // component goes on running.
        auto* collider = engine::GameObject::Create("Collider");
        collider->transform()->SetParent(object->transform(), false);
        wheel->col = collider->AddComponent<physics::WheelCollider>();
        wheel->col->SetRadius(0.5f);
        auto* visual = engine::GameObject::Create("Visual");
        visual->transform()->SetParent(object->transform(), false);
        // The shown part is separate too: the ray and the suspension move this transform and leave
        // the wheel's own object in place.
        wheel->wheel = visual->transform();
        return wheel;
    }

    TankControllerUG* tank = nullptr;
};

TEST_F(WheelUGTest, TheWheelSpinsWithTheVehiclesSpeed) {
    WheelUG* wheel = MakeWheel(0);
    tank->speed = 10.0f;
    // Ten frames make one second, so the accumulated value equals the rate per second: 10 ÷
    // 0.05236 is about 191, times 6 is about 1145.9.
    Frames(10);
    // 10 ÷ (0.5 × 0.10472) × 6 degrees a second.
    EXPECT_NEAR(wheel->rotationValue, 1145.9f, 0.5f);
    EXPECT_FLOAT_EQ(WheelUG::SpeedToRpm(10.0f, 0.5f), 10.0f / 0.05236f);
}

TEST_F(WheelUGTest, ALimitedSteeringWheelShowsAtMostItsLimit) {
    WheelUG* wheel = MakeWheel(0);
    wheel->isSteering = true;
    wheel->limitVisualAngle = true;
    // The collider is steered past the limit of 50. The shown angle is cut to -50 with its sign
    // kept, and the collider keeps -60, which shows once the limit is lifted.
    wheel->col->SetSteerAngle(-60.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(wheel->steer, -50.0f);
    wheel->limitVisualAngle = false;
    Frames(1);
    EXPECT_FLOAT_EQ(wheel->steer, -60.0f);
}

TEST_F(WheelUGTest, ACopyTurnsItsColliderOffAndCastsItsOwnRay) {
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<physics::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
    // The peer's actor makes this tank a copy. Its wheel starts at y 0.6 above a surface at y 0,
    // so the shown part has to drop by 0.1 to stand on its radius of 0.5.
    WheelUG* wheel = MakeWheel(peer->Actor(), {0.0f, 0.6f, 0.0f});
    Frames(1);
    EXPECT_FALSE(wheel->col->gameObject()->activeSelf());
    EXPECT_TRUE(wheel->isCloneHitGround);
    EXPECT_NEAR(wheel->wheel->position().y, 0.5f, 1e-4f);  // on the ground by its radius
    engine::Vector3 point, normal;
    EXPECT_TRUE(wheel->TryGetGroundTouchHit(point, normal));
    EXPECT_NEAR(point.y, 0.0f, 1e-4f);

    // The wheel is at y 5 now, beyond its ray. The shown part hangs down by the full suspension
    // distance.
    tank->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    Frames(1);
    EXPECT_FALSE(wheel->isCloneHitGround);
    EXPECT_NEAR(wheel->wheel->position().y, 5.0f - wheel->col->suspensionDistance(), 1e-4f);
    EXPECT_FALSE(wheel->TryGetGroundTouchHit(point, normal));
    // A failed query resets the point to zero, so the one from the earlier hit does not linger.
    EXPECT_EQ(point, engine::Vector3{});
}

}  // namespace
