/*
 * Checks that `FX_DistanceActivator` switches its objects by their distance from the battle
 * camera, which it recognises by a `GroundCamera` component.
 */
#include "src/fx/effects/fx_distance_activator.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/fx/cameras/ground_camera.h"
#include "tests/fx/cameras/camera_fixture.h"

namespace {

class FxDistanceActivatorTest : public kr_test::CameraTest {
protected:
    FX_DistanceActivator* Activator() {
        effect = engine::GameObject::Create("Effect");
        effect->SetActive(false);
        auto* activator = engine::GameObject::Create("Activator")->AddComponent<FX_DistanceActivator>();
        // The null entry checks that a gap in the list is skipped.
        activator->obj = {effect, nullptr};
        activator->distance = 20.0f;
        return activator;
    }
    engine::GameObject* effect = nullptr;
};

TEST_F(FxDistanceActivatorTest, WithoutABattleCameraItStaysIdle) {
    // The camera stands right at the activator, well within 20, so only the absence of a
    // `GroundCamera` keeps the effect off.
    cameraObject->transform()->SetPosition({});
    Activator();
    Frames(3);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(FxDistanceActivatorTest, ItsObjectsAreActiveExactlyWhileTheCameraIsNear) {
    cameraObject->AddComponent<GroundCamera>();
    cameraObject->transform()->SetPosition({0.0f, 0.0f, 19.0f});
    Activator();
    Frames(1);
    EXPECT_TRUE(effect->activeSelf());
    // A distance of exactly 20 already counts as far, because the limit itself is excluded.
    cameraObject->transform()->SetPosition({0.0f, 0.0f, 20.0f});
    Frames(1);
    EXPECT_FALSE(effect->activeSelf());
}

}  // namespace
