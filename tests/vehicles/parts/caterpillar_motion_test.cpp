// Track motion: the track speeds of standing and moving turns, the texture scroll and wheel spin
// they give, and a frame with an invalid speed.
#include "src/vehicles/parts/caterpillar_motion.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "src/core/dispatcher.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

// Checks how a vehicle's speed and turn rate become track speeds, and how those move the track
// textures and wheels. The first test calls the plain calculation directly; the others run whole
// frames on a vehicle whose velocity the test sets, then read the material offsets and wheel
// angles. Offsets and angles add up from frame to frame, so each check counts the frames run
// before it.
TEST(CaterpillarMotionSpeeds, StandingTurnsCounterRotateMovingTurnsSpeedUpTheOuterTrack) {
    struct Row {
        float v, w, left, right;
    };
    // The turn adds 0.5 * 4 = 2. At 0.3 the vehicle counts as standing: its own speed is dropped
    // and the tracks run at 2 and -2. At 5 only one track gains, 5 + 2 = 7. In reverse the 2 is
    // still added, so -5 becomes -3.
    for (const Row row : {Row{0.3f, 0.5f, 2.0f, -2.0f}, Row{0.3f, -0.5f, -2.0f, 2.0f}, Row{5.0f, 0.5f, 7.0f, 5.0f},
                          Row{5.0f, -0.5f, 5.0f, 7.0f}, Row{5.0f, 0.0f, 5.0f, 5.0f}, Row{0.3f, 0.0f, 0.0f, 0.0f},
                          Row{-5.0f, 0.5f, -3.0f, -5.0f}}) {
        const auto [left, right] = CaterpillarMotion::TrackSpeeds(row.v, row.w, 4.0f);
        EXPECT_FLOAT_EQ(left, row.left) << row.v << " " << row.w;
        EXPECT_FLOAT_EQ(right, row.right) << row.v << " " << row.w;
    }
}

// A vehicle that moves at a set velocity.
class MovingVehicle : public kr_test::TestVehicle {
public:
    // Replaces the measured velocity, so a test can set an exact speed, or an invalid one, without
    // physics.
    engine::Vector3 Velocity() override { return velocity; }
    engine::Vector3 velocity;
};

class CaterpillarMotionTest : public kr_test::VehicleTest {
protected:
    CaterpillarMotionTest() {
        vehicle = engine::GameObject::Create("Tank")->AddComponent<MovingVehicle>();
        SetUpPlayerVehicle(*vehicle, 1);
        for (auto* side : {&left, &right}) {
            *side = engine::GameObject::Create("Track");
            (*side)->transform()->SetParent(vehicle->transform());
            (*side)->AddComponent<render::MeshRenderer>()->SetSharedMaterial(shared);
        }
        // The wheels are found as the children of this object; the single roller is the one entry
        // expected in wheelTransformsLeft.
        wheels = engine::GameObject::Create("WheelsLeft");
        wheels->transform()->SetParent(vehicle->transform());
        engine::GameObject::Create("Roller")->transform()->SetParent(wheels->transform());
        motion = vehicle->gameObject()->AddComponent<CaterpillarMotion>();
        motion->caterpillarLeft = left;
        motion->caterpillarRight = right;
        motion->wheelsLeft = wheels;
        // Set after waking, as a template would before: the quality notice caches them again.
        Dispatcher::Send(EventId::QualitySettingsChanged, nullptr, Dispatcher::EventTargetType::Local);
        // The component first woke inside AddComponent, before it had tracks or wheels; waking it
        // again lets it pick up the ones assigned above.
        motion->Awake();
    }

    // Both tracks start on this one material. Scrolling it directly would move both tracks
    // together, so each needs its own copy.
    render::MaterialPtr shared = std::make_shared<render::Material>("Track", "Vehicle/Track");
    MovingVehicle* vehicle = nullptr;
    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;
    engine::GameObject* wheels = nullptr;
    CaterpillarMotion* motion = nullptr;
};

TEST_F(CaterpillarMotionTest, TheTracksScrollTheirOwnMaterialsAndTheWheelsSpin) {
    vehicle->velocity = {0.0f, 0.0f, 5.0f};
    Frames(1);
    ASSERT_NE(motion->caterpillarLeftMaterial, nullptr);
    EXPECT_NE(motion->caterpillarLeftMaterial, shared);
    // The shared material must stay untouched, or everything else drawn with it would scroll too.
    EXPECT_EQ(shared->mainTextureOffset(), engine::Vector2{});
    // Speed 5 * 0.4 * 0.1 s = 0.2 for one frame; the wheel below turns 80 * 5 * 0.1 = 40 degrees.
    EXPECT_NEAR(motion->caterpillarLeftMaterial->mainTextureOffset().y, 5.0f * 0.4f * 0.1f, 1e-5f);
    EXPECT_NEAR(motion->caterpillarRightMaterial->mainTextureOffset().y, 5.0f * 0.4f * 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(motion->caterpillarLeftMaterial->mainTextureOffset().x, 0.0f);
    ASSERT_EQ(motion->wheelTransformsLeft.size(), 1u);
    EXPECT_NEAR(motion->wheelTransformsLeft[0]->localEulerAngles().x, 80.0f * 5.0f * 0.1f, 1e-3f);

    // Moves the scroll to the texture's x, which was still zero, so one frame gives exactly 0.2.
    motion->perpendicular = true;
    Frames(1);
    EXPECT_NEAR(motion->caterpillarLeftMaterial->mainTextureOffset().x, 5.0f * 0.4f * 0.1f, 1e-5f);
}

TEST_F(CaterpillarMotionTest, AnInvalidSpeedLogsAndMovesNothing) {
    // An offset that has once taken in a NaN stays NaN, so the frame has to be skipped before
    // anything is added.
    vehicle->velocity = {0.0f, 0.0f, NAN};
    Frames(1);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "[CaterpillarMotion][Update] speed=nan"));
    EXPECT_FLOAT_EQ(motion->caterpillarLeftMaterial->mainTextureOffset().y, 0.0f);
}

}  // namespace
