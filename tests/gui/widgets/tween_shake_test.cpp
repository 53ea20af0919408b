#include "src/gui/widgets/tween_shake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"

namespace {

// A Perlin shake of 1 s at speed 0: the noise stays put, so the offset shows the damper alone.
class TweenShakeTest : public kr_test::EngineTest {
protected:
    TweenShakeTest() {
        engine::Random::InitState(7);
        engine::GameObject* object = engine::GameObject::Create("Sign");
        object->SetActive(false);
        object->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
        shake = object->AddComponent<TweenShake>();
        shake->duration = 1.0f;
        shake->speed = 0.0f;
        object->SetActive(true);
    }
    engine::Vector3 Offset() const { return shake->transform()->localPosition() - engine::Vector3{1.0f, 2.0f, 3.0f}; }
    // The larger of the two offsets, so a noise value near its middle does not hide the damper.
    float Strength() const { return std::max(std::abs(Offset().x), std::abs(Offset().y)); }

    TweenShake* shake = nullptr;
};

TEST_F(TweenShakeTest, PerlinIsFullForHalfTheTimeThenFades) {
    shake->Play();
    Frames(5);  // 0.5 s
    const float full = Strength();
    ASSERT_GT(full, 0.01f);
    Frames(1);  // 0.6 s
    EXPECT_NEAR(Strength(), full * 0.8f, full * 1e-3f);
    Frames(4);  // 1 s: faded out, still running
    EXPECT_NEAR(Strength(), 0.0f, 1e-4f);
    EXPECT_TRUE(shake->IsTweenInProgress());
    Frames(1);
    EXPECT_EQ(Offset(), engine::Vector3::zero());
    EXPECT_FALSE(shake->IsTweenInProgress());
}

TEST_F(TweenShakeTest, HalfAmplitudeAtThreeQuarters) {
    shake->Play();
    Frames(20, 0.025f);  // 0.5 s
    const float full = Strength();
    ASSERT_GT(full, 0.01f);
    Frames(10, 0.025f);  // 0.75 s
    EXPECT_NEAR(Strength(), full * 0.5f, full * 1e-3f);
}

TEST_F(TweenShakeTest, DepthNeverMoves) {
    for (TweenShake::AnimationType type :
         {TweenShake::AnimationType::Perlin, TweenShake::AnimationType::Random, TweenShake::AnimationType::Periodic}) {
        shake->animationType = type;
        shake->speed = 5.0f;
        shake->Play();
        for (int i = 0; i < 12; ++i) {
            Frames(1);
            EXPECT_FLOAT_EQ(shake->transform()->localPosition().z, 3.0f);
        }
        EXPECT_EQ(Offset(), engine::Vector3::zero());
    }
}

}  // namespace
