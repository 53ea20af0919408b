/*
 * Checks a tween that shrinks an object to its pressed scale and grows it back, started by
 * activation or by ButtonDown. Make sets scale and duration before activation, because the
 * component takes its resting scale from the object and starts the tween at that moment.
 */
#include "src/gui/widgets/scale_tween.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"

namespace {

class ScaleTweenTest : public kr_test::EngineTest {
protected:
    ScaleTween* Make(float duration) {
        engine::GameObject* object = engine::GameObject::Create("Button");
        object->SetActive(false);
        object->transform()->SetLocalScale({2, 2, 2});
        ScaleTween* made = object->AddComponent<ScaleTween>();
        made->tweenDuration = duration;
        object->SetActive(true);
        return made;
    }
    static float ScaleX(const ScaleTween* tween) { return tween->transform()->localScale().x; }
};

TEST_F(ScaleTweenTest, ActivationShrinksAndGrowsBackOnUnscaledTime) {
    // With scaled time frozen, movement can come only from unscaled time. The setting is global,
    // so the last line of the test restores it.
    engine::Time::SetTimeScale(0.0f);
    ScaleTween* tween = Make(0.1f);
    EXPECT_EQ(tween->onUpScale, engine::Vector3(2, 2, 2));
    Frames(1, 0.05f);  // the start call runs; the first leg begins at the resting scale
    Frames(1, 0.05f);
    // Half of the 0.1 s leg has passed: 2 - 1.1 * 0.5 = 1.45.
    EXPECT_NEAR(ScaleX(tween), 2.0f + (0.9f - 2.0f) * 0.5f, 1e-4f);
    Frames(1, 0.05f);
    EXPECT_NEAR(ScaleX(tween), 0.9f, 1e-4f);
    Frames(2, 0.05f);
    EXPECT_NEAR(ScaleX(tween), 2.0f, 1e-4f);
    Frames(4, 0.05f);  // further legs hold it
    EXPECT_NEAR(ScaleX(tween), 2.0f, 1e-4f);
    tween->ButtonDown();  // retargets the holding leg: the pulse repeats
    Frames(2, 0.05f);
    EXPECT_LT(ScaleX(tween), 2.0f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ScaleTweenTest, ZeroDurationJumpsToThePressedScale) {
    ScaleTween* tween = Make(0.0f);
    // Reached within the activation itself, before any frame, and with no leg back to 2.
    EXPECT_EQ(tween->transform()->localScale(), engine::Vector3(0.9f, 0.9f, 0.9f));
    Frames(3);
    EXPECT_EQ(tween->transform()->localScale(), engine::Vector3(0.9f, 0.9f, 0.9f));
}

TEST_F(ScaleTweenTest, AStartDueWhileSwitchedOffIsDropped) {
    ScaleTween* tween = Make(0.1f);
    tween->startDelay = 0.5f;
    // The switch on schedules a start 0.5 s ahead, and the switch off comes before it is due. The
    // 1 s wait passes that moment with the object inactive.
    tween->gameObject()->SetActive(false);
    tween->gameObject()->SetActive(true);
    tween->gameObject()->SetActive(false);
    For(1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    tween->gameObject()->SetActive(true);
    // Long enough for a whole pulse: 0.5 s delay plus two legs of 0.1 s end at 0.7 s, back at the
    // resting scale.
    For(1.0f);
    EXPECT_NEAR(ScaleX(tween), 2.0f, 1e-4f);
}

}  // namespace
