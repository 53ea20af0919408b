// Body sway: calm below the signed thresholds, swayed by the angle on each axis above them, and
// paused while a clip plays.
#include "src/vehicles/parts/suspension_controller.h"

#include <gtest/gtest.h>

#include "platform/engine/animation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/vehicles/parts/tank_animation_controller.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

class SuspensionControllerTest : public kr_test::VehicleTest {
protected:
    SuspensionControllerTest() {
        vehicle = Spawn(1);
        sway = vehicle->gameObject()->AddComponent<SuspensionController>();
    }
    kr_test::TestVehicle* vehicle = nullptr;
    SuspensionController* sway = nullptr;
};

TEST_F(SuspensionControllerTest, TheBodySwaysOnlyAboveTheSignedThresholds) {
    const engine::Quaternion level = engine::Quaternion::Euler(10.0f, 20.0f, 30.0f);
    struct Row {
        engine::Vector3 rate;
        engine::Vector3 wanted;
    };
    for (const Row& row : {Row{{-3.0f, 0.0f, 0.1f}, {10.0f, 20.0f, 30.0f}}, Row{{0.4f, 0.0f, 0.4f}, {10.0f, 20.0f, 30.0f}},
                           Row{{0.6f, 0.0f, 0.0f}, {6.0f, 16.0f, 26.0f}}, Row{{0.0f, 0.0f, 0.6f}, {6.0f, 16.0f, 26.0f}}}) {
        const engine::Quaternion wanted = sway->RequiredBodyRotation(row.rate, level);
        EXPECT_LT(engine::Quaternion::Angle(wanted, engine::Quaternion::Euler(row.wanted)), 1e-2f) << row.rate.x;
    }
    // A level suspension reads 0 on each axis, whose sign counts as plus.
    const engine::Quaternion swayed = sway->RequiredBodyRotation({1.0f, 0.0f, 0.0f}, engine::Quaternion::identity());
    EXPECT_LT(engine::Quaternion::Angle(swayed, engine::Quaternion::Euler(-4.0f, -4.0f, -4.0f)), 1e-2f);
}

TEST_F(SuspensionControllerTest, ThePauseOfAPlayingClipLeavesTheBodyAsItIs) {
    auto* object = sway->gameObject();
    for (const char* name : {"Body", "Suspension"}) engine::GameObject::Create(name)->transform()->SetParent(object->transform());
    object->AddComponent<engine::Animation>();
    auto* clips = object->AddComponent<TankAnimationController>();
    sway->Awake();
    sway->body->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 20.0f));
    clips->PlayClip(engine::AnimationClip::Create("shot", 1.0f));
    Frames(5);
    EXPECT_NEAR(sway->body->eulerAngles().z, 20.0f, 1e-3f);
    Frames(10);  // the clip is over: the body settles towards the level suspension
    EXPECT_LT(sway->body->eulerAngles().z, 19.0f);
}

}  // namespace
