// The tank wheel: its set-up (radius, caterpillar joint, steering pivot), the suspension ray,
// steering and the wheels' ground test.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "platform/physics/box_collider.h"
#include "src/battle_state/battle_state.h"
#include "src/vehicles/parts/smart_wheel_zk.h"
#include "src/vehicles/parts/wheel.h"
#include "src/vehicles/parts/wheel_extensions.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

class WheelTest : public kr_test::VehicleTest {
protected:
    // Joining comes first, because the vehicle is spawned under the local player's number. The hit
    // mask is set to the terrain, so ground made by `Ground` has to be on that layer to be found.
    WheelTest() {
        Join(false);
        vehicle = Spawn(net::Network::LocalPlayer().ActorNumber);
        vehicle->SetHitExceptSelfLayer(BattleState::TerrainLayerMask());
    }

    // A wheel under `owner` at `local`, set up with `mode`.
    template <class T = Wheel>
    T* MakeWheel(engine::GameObject* owner, engine::Vector3 local, Wheel::Mode mode = Wheel::Mode::Driven,
                 const std::string& name = "Wheel") {
        auto* object = engine::GameObject::Create(name);
        // The wheel sets itself up on activation and reads its parent, position and mode then.
        // Activating it earlier would set it up with defaults and without a vehicle.
        object->SetActive(false);
        if (owner != nullptr) object->transform()->SetParent(owner->transform(), false);
        object->transform()->SetLocalPosition(local);
        auto* wheel = object->AddComponent<T>();
        wheel->mode = mode;
        object->SetActive(true);
        return wheel;
    }
    // `at` is the centre of the box, not its top: a centre at y -0.5 with a height of 1 puts the
    // surface at y 0.
    static void Ground(engine::Vector3 at, engine::Vector3 size) {
        auto* ground = engine::GameObject::Create("Ground");
        ground->SetLayer(engine::LayerMask::NameToLayer("Terrain"));
        ground->transform()->SetPosition(at);
        ground->AddComponent<physics::BoxCollider>()->SetSize(size);
    }

    kr_test::TestVehicle* vehicle = nullptr;
};

TEST_F(WheelTest, SetUpTakesTheNearestNumberedJointAndMakesASteeringPivot) {
    auto* joints = engine::GameObject::Create("Joints");
    auto* suspension = engine::GameObject::Create("Suspension");
    suspension->transform()->SetParent(vehicle->transform(), false);
    joints->transform()->SetParent(suspension->transform(), false);
    // The wheel will stand at z 0. The two joints there are nearest but do not qualify: one
    // already carries the wrapper prefix, the other has no number. Of the rest, Joint2 at distance
    // 1 beats Joint1 at 3.
    for (const auto& [name, z] : std::vector<std::pair<std::string, float>>{
             {"Joint1", 3.0f}, {"Joint2", 1.0f}, {"JointWrapper_Joint9", 0.0f}, {"JointA", 0.0f}}) {
        auto* joint = engine::GameObject::Create(name);
        joint->transform()->SetParent(joints->transform(), false);
        joint->transform()->SetLocalPosition({0.0f, 0.0f, z});
    }
    Wheel* wheel = MakeWheel(vehicle->gameObject(), {}, Wheel::Mode::Turning, "Front");
    EXPECT_FLOAT_EQ(wheel->radius, Wheel::DEFAULT_RADIUS);  // no mesh below it
    ASSERT_TRUE(wheel->hasCaterpillars);
    EXPECT_EQ(wheel->caterpillarJointWrapper->gameObject()->name(), "JointWrapper_Joint2");
    EXPECT_EQ(wheel->caterpillarJointWrapper->parent(), joints->transform());
    // The wrapper is put between the joint and its old parent, so the joint is now found one level
    // deeper.
    EXPECT_EQ(joints->transform()->Find("JointWrapper_Joint2/Joint2") != nullptr, true);
    ASSERT_TRUE(wheel->steeringWrapper);
    EXPECT_EQ(wheel->transform()->parent()->gameObject()->name(), "SteeringWrapper_Front");
    // The pivot takes the wheel's old place under the vehicle and the wheel moves below it, so
    // turning the pivot steers the wheel without touching the wheel's own spin.
    EXPECT_EQ(wheel->steeringWrapper->parent(), vehicle->transform());

    // This wheel stands right at Joint1 and lacks the Turning mode, so it gets the other joint and
    // no pivot.
    Wheel* plain = MakeWheel(vehicle->gameObject(), {0.0f, 0.0f, 3.0f});
    EXPECT_FALSE(plain->steeringWrapper);
    EXPECT_EQ(plain->caterpillarJointWrapper->gameObject()->name(), "JointWrapper_Joint1");
}

TEST_F(WheelTest, AWheelWithoutAVehicleLogsAndStaysIdle) {
    Wheel* wheel = MakeWheel(nullptr, {});
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "has no vehicle controller above it"));
    // After the logged error, frames, steering and the ground query must all still run without a
    // vehicle.
    Frames(2);
    wheel->Turn(1.0f);
    EXPECT_FALSE(wheel->IsHitGround());
}

TEST_F(WheelTest, ARemoteWheelEasesItsSteeringAndIgnoresTinyChanges) {
    // The vehicle belongs to the peer's actor, which makes its wheels remote ones. The local
    // player's wheel at the end of the test takes its value at once.
    kr_test::TestVehicle* copy = Spawn(peer->Actor(), 0, "", peer->Actor());
    Wheel* wheel = MakeWheel(copy->gameObject(), {}, Wheel::Mode::Turning);
    // Reads the angle in degrees off the steering pivot. It has no sign, which is enough because
    // the turns here are positive.
    const auto shown = [&] {
        float angle = 0.0f;
        engine::Vector3 axis;
        wheel->steeringWrapper->localRotation().ToAngleAxis(angle, axis);
        return angle;
    };
    // A change of 0.005 from the stored 0 is too small and is not even stored.
    wheel->Turn(0.005f);
    EXPECT_FLOAT_EQ(wheel->storedTurnValue, 0.0f);
    // The target 1 is stored, and the shown value moves towards it by a fixed step of 0.05.
    wheel->Turn(1.0f);
    EXPECT_FLOAT_EQ(wheel->currentTurnValue, 0.05f);
    // Repeating the same value is no change from the stored 1, so this call does not advance the
    // easing.
    wheel->Turn(1.0f);
    EXPECT_FLOAT_EQ(wheel->currentTurnValue, 0.05f);
    // 0.5 differs from the stored 1, so one more step is taken: 0.05 + 0.05 = 0.10.
    wheel->Turn(0.5f);
    EXPECT_FLOAT_EQ(wheel->currentTurnValue, 0.10f);
    // The turn value is treated as a sine: asin(0.1) is about 0.1002 radians or 5.74 degrees,
    // which is then scaled by the steering ratio.
    EXPECT_NEAR(shown(), std::asin(0.1f) * 57.29578f * Wheel::STEERING_RATIO, 1e-3f);

    Wheel* own = MakeWheel(vehicle->gameObject(), {}, Wheel::Mode::Turning);
    own->Turn(1.0f);
    EXPECT_FLOAT_EQ(own->currentTurnValue, 1.0f);
}

TEST_F(WheelTest, ARayThatMissesKeepsTheTouchButLosesTheGround) {
    Ground({0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    Wheel* wheel = MakeWheel(vehicle->gameObject(), {0.0f, 0.4f, 0.0f});
    wheel->Raycast();
    EXPECT_TRUE(wheel->IsHitGround());
    EXPECT_TRUE(wheel->IsTouchedSomething());
    engine::Vector3 point, normal;
    EXPECT_TRUE(wheel->TryGetGroundTouchHit(point, normal));
    // The surface is at y 0, so the wheel's centre rests one radius plus the track's thickness
    // above it.
    EXPECT_NEAR(wheel->targetPosition.y, wheel->radius + wheel->trackThickness, 1e-4f);

    // Lifts the wheel to y 10.4, out of the ray's reach. The touch flag stays from the earlier
    // hit, while the ground flag is cleared and the hit query follows it.
    vehicle->transform()->SetPosition({0.0f, 10.0f, 0.0f});
    wheel->Raycast();
    EXPECT_FALSE(wheel->IsHitGround());
    EXPECT_TRUE(wheel->IsTouchedSomething());
    EXPECT_FALSE(wheel->TryGetGroundTouchHit(point, normal));
    EXPECT_NEAR(wheel->targetPosition.y, 10.4f - wheel->suspensionLength, 1e-4f);  // hangs at full reach
}

TEST_F(WheelTest, CheckHitsLooksAtTheWheelsThenBetweenThem) {
    Ground({0.0f, 5.0f, 0.0f}, {0.2f, 2.0f, 0.2f});  // a wall between the two wheels
    // The wheels stand at z -1 and 1 and the wall fills z -0.1 to 0.1 at the same height, so it
    // touches neither wheel but blocks the line between them. No frame runs, so no wheel has hit
    // ground by itself.
    std::vector<engine::Ref<Wheel>> wheels{MakeWheel(vehicle->gameObject(), {0.0f, 5.0f, -1.0f}),
                                           MakeWheel(vehicle->gameObject(), {0.0f, 5.0f, 1.0f})};
    // Without wheels the answer is false, even when the space between them is to be looked at.
    EXPECT_FALSE(WheelExtensions::CheckHits({}, true));
    EXPECT_FALSE(WheelExtensions::CheckHits(wheels, false));
    EXPECT_TRUE(WheelExtensions::CheckHits(wheels, true));
    // Switching off the ray of one end is enough to drop the look between the pair.
    wheels[1]->raycastEnabled = false;
    EXPECT_FALSE(WheelExtensions::CheckHits(wheels, true));
    // The ground flag alone makes the answer true: the wheel's ray is still off and the space
    // between is not looked at.
    wheels[1]->SetIsHitGround(true);
    EXPECT_TRUE(WheelExtensions::CheckHits(wheels, false));
}

TEST_F(WheelTest, ASmartWheelScalesItsRayByItsCurveAndRefusesFactorsOutOfRange) {
    auto* smart = MakeWheel<SmartWheelZK>(vehicle->gameObject(), {});
    const float base = smart->radius + smart->raycastLength + smart->trackThickness;
    EXPECT_FLOAT_EQ(smart->CalulateRayCastLenght(), 0.0f);  // not fed yet: factor 0
    // A straight line from 0.5 at level 0 to 1.5 at level 2. Level 1 therefore gives the factor 1,
    // and level 0 gives 0.5.
    smart->mutationOverTimeWithoutGroun = engine::AnimationCurve::Linear(0.0f, 0.5f, 2.0f, 1.5f);
    const std::vector<engine::Ref<SmartWheelZK>> wheels{smart};
    SmartWheelZKExtensions::ReloadMutationLevel(wheels, 1.0f);
    EXPECT_FLOAT_EQ(smart->CalulateRayCastLenght(), base);
    SmartWheelZKExtensions::ReloadMutationLevel(wheels, 0.0f);
    EXPECT_FLOAT_EQ(smart->CalulateRayCastLenght(), base * 0.5f);
    // The curve gives 1.5 here, which is out of range. The factor ends at 1 with an error logged;
    // the earlier 0.5 is not kept.
    SmartWheelZKExtensions::ReloadMutationLevel(wheels, 2.0f);
    EXPECT_FLOAT_EQ(smart->CalulateRayCastLenght(), base);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Uncorrect mutation curve in Wheel"));
}

}  // namespace
