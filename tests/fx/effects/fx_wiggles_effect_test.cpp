/*
 * Samples an object's local position frame by frame while `FX_WigglesEffect` moves it along a
 * curve and back. One test fixes the path and compares two cycles, the other shrinks the cycle to
 * nothing.
 */
#include "src/fx/effects/fx_wiggles_effect.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/maths_near.h"

namespace {

using FxWigglesEffectTest = kr_test::EngineTest;

TEST_F(FxWigglesEffectTest, WithoutRandomTheObjectRisesAndReturnsTheSameWayEachCycle) {
    engine::GameObject* object = engine::GameObject::Create("Logo");
    object->transform()->SetLocalPosition({2.0f, 0.0f, 0.0f});
    auto* wiggle = object->AddComponent<FX_WigglesEffect>();
    wiggle->curveDistance = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    wiggle->distanceMultiplier = {0.0f, 1.0f, 0.0f};
    // The speed acts as the length of a cycle in seconds, so about ten frames make one cycle here
    // and a value of 0 ends it at once.
    wiggle->speedDistance = 0.999f;
    wiggle->speedRotation = 0.999f;

    // Frames of 0.1 s; a cycle of 1 s and one frame to choose the next target.
    std::vector<float> heights;
    for (int i = 0; i < 22; ++i) {
        Frames(1);
        heights.push_back(object->transform()->localPosition().y);
    }
    // The first frame only chooses the target, so index 5 is 0.5 s into the cycle and index 10 is
    // its end.
    EXPECT_NEAR(heights[5], 1.0f, 1e-3f) << "the top at half the cycle";
    EXPECT_NEAR(heights[10], 0.0f, 1e-3f) << "back at the start";
    // Ten moving frames and one choosing frame repeat every 11 samples.
    for (int i = 0; i < 11; ++i) EXPECT_NEAR(heights[i], heights[i + 11], 1e-3f) << i;
    EXPECT_TRUE(kr_test::Near(object->transform()->eulerAngles(), engine::Vector3{}));
    EXPECT_EQ(object->transform()->localPosition().x, 2.0f);
}

TEST_F(FxWigglesEffectTest, ASpeedOfZeroStartsANewCycleNearlyEveryFrame) {
    engine::GameObject* object = engine::GameObject::Create("Logo");
    auto* wiggle = object->AddComponent<FX_WigglesEffect>();
    wiggle->useRandom = true;
    wiggle->speedDistance = 0.0f;
    wiggle->distanceMultiplier = {1.0f, 1.0f, 1.0f};
    Frames(10);
    // Random targets are chosen, yet the object never leaves its start.
    EXPECT_TRUE(kr_test::Near(object->transform()->localPosition(), engine::Vector3{})) << "no frame lands inside a cycle";
}

}  // namespace
