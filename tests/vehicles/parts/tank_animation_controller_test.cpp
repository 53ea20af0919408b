// The vehicle model's clips: none on engine states in the configured title, and a clip already
// playing is not started again.
#include "src/vehicles/parts/tank_animation_controller.h"

#include <gtest/gtest.h>

#include "platform/engine/animation.h"
#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

class TankAnimationControllerTest : public kr_test::EngineTest {
protected:
    TankAnimationControllerTest() {
        auto* object = engine::GameObject::Create("Tank");
        object->AddComponent<engine::Animation>();
        clips = object->AddComponent<TankAnimationController>();
    }
    TankAnimationController* clips = nullptr;
};

TEST_F(TankAnimationControllerTest, TheConfiguredTitlePlaysNoClipOnEngineStates) {
    // Both clips are set, so a null answer below comes from the choice itself and not from an
    // unset field.
    clips->startClip = engine::AnimationClip::Create("start", 1.0f);
    clips->stopClip = engine::AnimationClip::Create("stop", 1.0f);
    for (EngineState state : {EngineState::ForwardAcceleration, EngineState::BackwardBrake,
                              EngineState::BackwardAcceleration, EngineState::ForwardBrake, EngineState::Idle}) {
        EXPECT_EQ(clips->ChooseAnimationClip(state), nullptr);
    }
}

TEST_F(TankAnimationControllerTest, AClipAlreadyPlayingIsNotRestarted) {
    const auto shot = engine::AnimationClip::Create("shot", 0.5f);
    clips->PlayClip(shot);
    EXPECT_TRUE(clips->IsPlaying());
    // The end time is noted before the second call, because a restart would show up as a later
    // end. Started at 0 s the clip ends at 0.5 s; restarted two frames of 0.1 s later it would end
    // at 0.7 s.
    const float ends = clips->lastClipEnds;
    Frames(2);
    clips->PlayClip(shot);
    EXPECT_FLOAT_EQ(clips->lastClipEnds, ends);
    // Seven frames have now passed since the first start, which is longer than the 0.5 s clip.
    Frames(5);
    EXPECT_FALSE(clips->IsPlaying());
}

}  // namespace
