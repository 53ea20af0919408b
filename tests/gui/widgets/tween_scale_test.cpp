/*
 * Checks the single scale pulse of a TweenScale: its shape, restarting, stopping and what happens
 * when the object is switched off and on. The fixture builds one tween for each test, and Step and
 * ScaleX advance it and read it back. The scale is linear in time, rising by 0.08 per 0.1 s, which
 * gives the expected values.
 */
#include "src/gui/widgets/tween_scale.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Frames of 0.05 s; the pulse of 0.5 s tops out at 1.2 after 0.25 s.
class TweenScaleTest : public kr_test::EngineTest {
protected:
    TweenScale* Make() {
        engine::GameObject* object = engine::GameObject::Create("Badge");
        object->SetActive(false);
        TweenScale* made = object->AddComponent<TweenScale>();
        object->SetActive(true);
        return made;
    }
    void Step(int count) { Frames(count, 0.05f); }
    float ScaleX() const { return tween->transform()->localScale().x; }

    TweenScale* tween = Make();
};

TEST_F(TweenScaleTest, OnePulseUpAndBack) {
    tween->Play();
    EXPECT_TRUE(tween->IsTweenInProgress());
    Step(4);
    EXPECT_LT(ScaleX(), 1.2f);
    Step(1);
    // The z axis stays at 1; only x and y pulse.
    EXPECT_EQ(tween->transform()->localScale(), engine::Vector3(1.2f, 1.2f, 1.0f));  // exactly, not a factor
    Step(5);
    EXPECT_EQ(tween->transform()->localScale(), engine::Vector3::one());
    EXPECT_FALSE(tween->IsTweenInProgress());
}

TEST_F(TweenScaleTest, PlayRestartsOnlyWhenAsked) {
    tween->Play();
    Step(2);
    tween->Play();  // running: ignored
    Step(2);
    // Four steps are 0.2 s, so 1 + 0.2 * 0.2 / 0.25 = 1.16. A restart by the second Play would
    // have left 1.08.
    EXPECT_NEAR(ScaleX(), 1.16f, 1e-4f);
    tween->restartIfInProgress = true;
    tween->Play();
    // A restart returns to the start scale at once, before another frame runs.
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    Step(2);
    EXPECT_NEAR(ScaleX(), 1.08f, 1e-4f);
}

TEST_F(TweenScaleTest, DeactivationStopsAndReactivationRestores) {
    tween->Play();
    Step(2);
    tween->gameObject()->SetActive(false);
    EXPECT_FALSE(tween->IsTweenInProgress());
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    // Changed while inactive, so the 1.0 seen after reactivation comes from the component
    // restoring its initial scale.
    tween->transform()->SetLocalScale({3, 3, 3});
    tween->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_FALSE(tween->IsTweenInProgress());
    tween->gameObject()->SetActive(false);
    // Set while inactive, so that the next activation starts the pulse without a call to Play.
    tween->playOnEnable = true;
    tween->gameObject()->SetActive(true);
    EXPECT_TRUE(tween->IsTweenInProgress());
}

TEST_F(TweenScaleTest, PlayNeedsAnActiveObjectAndADuration) {
    tween->tweenDuration = 0.0f;
    tween->Play();
    EXPECT_FALSE(tween->IsTweenInProgress());
    // The duration is valid again, leaving the inactive object as the one reason not to start.
    tween->tweenDuration = 0.5f;
    tween->gameObject()->SetActive(false);
    tween->Play();
    EXPECT_FALSE(tween->IsTweenInProgress());
}

TEST_F(TweenScaleTest, StoppingWithoutRestoreKeepsTheScale) {
    tween->setToInitialStateAtStop = false;
    tween->Play();
    Step(2);
    tween->SetActiveAnimation(false);
    // Two steps in, the scale is 1 + 0.2 * 0.1 / 0.25 = 1.08 and stays there until the initial
    // state is asked for.
    EXPECT_NEAR(ScaleX(), 1.08f, 1e-4f);
    tween->SetToInitialState();
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
}

}  // namespace
