/*
 * Plays the ground rig and its UG variant on the main camera object against a fake own vehicle,
 * and checks speed factor, wall handling, hiding of the vehicle and look height. A test first lets
 * the own vehicle appear, then changes the vehicle, the camera position or the zoom state and runs
 * frames. Trigger callbacks are called directly on the rig with chosen colliders, without waiting
 * for physics.
 */
#include "src/fx/cameras/ground_camera.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "src/core/dispatcher.h"
#include "src/fx/cameras/ground_camera_ug.h"
#include "tests/fx/cameras/camera_fixture.h"

namespace {

using kr_test::FakeVehicle;

// One fixture serves both rigs. The rig is added in the constructor, before a vehicle exists, so
// the vehicle reaches it later through the announcement in `MyVehicleAppears`.
template <class Camera>
class GroundCameraTest : public kr_test::CameraTest {
protected:
    GroundCameraTest() { rig = cameraObject->AddComponent<Camera>(); }

    // The own vehicle with its camera line level with the muzzle, looking back along -z.
    FakeVehicle* LevelVehicle() {
        FakeVehicle* mine = MyVehicleAppears();
        mine->forCam->SetLocalPosition({0.0f, 0.0f, -4.0f});
        mine->cameraEndPoint->SetLocalPosition({0.0f, 0.0f, -8.0f});
        return mine;
    }
    // The box is 1 thick around `z`, so its faces lie half a unit to either side: a wall at -5
    // spans -4.5 to -5.5.
    physics::BoxCollider* Wall(float z) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->transform()->SetPosition({0.0f, 1.0f, z});
        auto* box = wall->AddComponent<physics::BoxCollider>();
        box->SetSize(engine::Vector3{10.0f, 10.0f, 1.0f});
        return box;
    }

    Camera* rig = nullptr;
};

using GroundCameraPlainTest = GroundCameraTest<GroundCamera>;
using GroundCameraUGTest = GroundCameraTest<GroundCameraUG>;

// The expected factors fit a straight ramp between the speeds 3 and 8: at 5 it is (5 - 3) / (8 -
// 3) * 0.2 = 0.08. Above 8 it stays at 0.2, below 3 and in reverse at 0.
TEST_F(GroundCameraPlainTest, TheSpeedFactorFollowsTheShareOfTheTopSpeed) {
    const struct {
        float speed;
        float speedK;
    } cases[] = {{10.0f, 0.2f}, {8.0f, 0.2f}, {5.0f, 0.08f}, {3.0f, 0.0f}, {1.0f, 0.0f}, {-5.0f, 0.0f}};
    FakeVehicle* mine = MyVehicleAppears();
    for (const auto& c : cases) {
        mine->currentSpeed = c.speed;
        // The cases share one rig, so the factor starts from where the last case left it and gets
        // 200 frames to settle.
        Frames(200);
        EXPECT_NEAR(rig->SpeedK(), c.speedK, 1e-3f) << c.speed;
    }
}

TEST_F(GroundCameraPlainTest, AWallBetweenMuzzleAndCameraIsClosedInOnInsteadOfJumpedTo) {
    LevelVehicle();
    Wall(-5.0f);
    // Starts 13.5 units from the resting place at -3.5, which is the wall's face at -4.5 less 1
    // unit. At 1.8 a frame the way takes eight frames, so the 20 below are enough.
    cameraObject->transform()->SetPosition({0.0f, 1.0f, 10.0f});
    Frames(1);
    EXPECT_NEAR(cameraObject->transform()->position().z, 10.0f - 1.8f, 1e-3f) << "18 units a second";
    Frames(20);
    EXPECT_NEAR(cameraObject->transform()->position().z, -3.5f, 1e-2f) << "1 unit before the hit";
}

TEST_F(GroundCameraPlainTest, AColliderThatIgnoresTheCameraIsNoHit) {
    LevelVehicle();
    Wall(-5.0f)->gameObject()->SetTag("IgnoreCameraCollision");
    Frames(1);
    // The wall's rear face is at -5.5, so a camera beyond -6 has gone through it.
    EXPECT_LT(cameraObject->transform()->position().z, -6.0f);
}

TEST_F(GroundCameraPlainTest, ZoomingHidesTheOwnVehicleUntilTheTriggerLeavesItAfterTheZoom) {
    FakeVehicle* mine = MyVehicleAppears();
    // Three colliders tell the cases apart: one on the vehicle's turret, one also below the
    // vehicle but tagged as a crit zone, and one that doesn't belong to the vehicle. Only the
    // first may bring the vehicle back into view.
    auto* hull = mine->turret->gameObject()->AddComponent<physics::BoxCollider>();
    engine::GameObject* crit = engine::GameObject::Create("Crit");
    crit->transform()->SetParent(mine->transform(), false);
    crit->SetTag("CritZone");
    auto* critZone = crit->AddComponent<physics::BoxCollider>();
    auto* stranger = Wall(30.0f);

    Dispatcher::SendLocalEvent(EventId::ChangeZoomState);
    EXPECT_FALSE(mine->visible);
    rig->OnTriggerExit(*hull);
    EXPECT_FALSE(mine->visible) << "not while zoomed";
    // The same event toggles the zoom, so this second one ends it.
    Dispatcher::SendLocalEvent(EventId::ChangeZoomState);
    EXPECT_FALSE(mine->visible) << "a ground title leaves it to the trigger";
    rig->OnTriggerExit(*critZone);
    rig->OnTriggerExit(*stranger);
    EXPECT_FALSE(mine->visible);
    rig->OnTriggerExit(*hull);
    EXPECT_TRUE(mine->visible);
    rig->OnTriggerStay(*hull);
    EXPECT_FALSE(mine->visible);
}

TEST_F(GroundCameraPlainTest, ATopSpeedOfZeroLogsTheWarningAndResetsTheFactor) {
    FakeVehicle* mine = MyVehicleAppears();
    // Speed and top speed are both 0 here, and 0 / 0 is NaN in floating point, which is what the
    // rig has to catch.
    mine->maxSpeed = 0.0f;
    Frames(1);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "[GroundCamera][CamRegularMotion] Variable error: speedK="));
    // The message is matched in two pieces, so a sign printed before "nan" makes no difference.
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "nan; vehicleInView.MaxSpeed=0; vehicleInView.CurrentSpeed =0; </color>"));
    EXPECT_EQ(rig->SpeedK(), 0.3f);
    const engine::Vector3 at = cameraObject->transform()->position();
    // A NaN factor that got into the motion would spread to the position and stay there, so the
    // coordinates are checked as well.
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
}

// The expected speeds fit 0.3 + 4.7 * gap / 3, with the gap counted up to 3. A gap of 1.5 gives
// 2.65, and 0.1 s of that is 0.265; gaps of 3 and 6 both give 5. The last case needs its short
// frame: at 0.1 s a step of 0.03 would overshoot the gap of 0.003.
TEST_F(GroundCameraUGTest, TheLookHeightFollowsAJumpFasterTheWiderTheGap) {
    // Speeds of 5, 5, 2.65 and about 0.3 units a second.
    const struct {
        float jump;
        float dt;
        float firstStep;
    } cases[] = {{3.0f, 0.1f, 0.5f}, {6.0f, 0.1f, 0.5f}, {1.5f, 0.1f, 0.265f}, {0.003f, 0.001f, 0.0003047f}};
    FakeVehicle* mine = MyVehicleAppears();
    for (const auto& c : cases) {
        const float before = rig->CurrentLookPointY();
        mine->lookPoint->SetPosition(mine->lookPoint->position() + engine::Vector3{0.0f, c.jump, 0.0f});
        Frames(1, c.dt);
        EXPECT_NEAR(rig->CurrentLookPointY() - before, c.firstStep, 1e-5f) << c.jump;
        // Closes the rest of the gap, so that the next jump is measured from a settled height.
        Frames(100);
        EXPECT_NEAR(rig->CurrentLookPointY(), mine->lookPoint->position().y, 1e-4f) << "no gap left";
    }
}

TEST_F(GroundCameraUGTest, TheHeightClosesSeventyPercentOfItsGapEachFrameWhateverItsLength) {
    FakeVehicle* mine = LevelVehicle();
    mine->maxSpeed = 1e6f;  // x and z arrive at once
    Frames(50);
    const float settled = cameraObject->transform()->position().y;
    cameraObject->transform()->SetPosition(cameraObject->transform()->position() + engine::Vector3{0.0f, 10.0f, 0.0f});
    // What remains of the gap is 30 percent after a frame: 10 becomes 3 after half a second, and 3
    // becomes 0.9 after a hundredth. The two lengths differ fiftyfold to show that the time
    // doesn't enter.
    Frames(1, 0.5f);
    EXPECT_NEAR(cameraObject->transform()->position().y - settled, 3.0f, 1e-2f);
    Frames(1, 0.01f);
    EXPECT_NEAR(cameraObject->transform()->position().y - settled, 0.9f, 1e-2f);
}

}  // namespace
