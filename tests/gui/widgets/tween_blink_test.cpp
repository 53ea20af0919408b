/*
 * Checks how a TweenBlink switches a lamp object on and off, from its state at activation to the
 * state it leaves when stopped. Make configures the component while inactive, because stateOnAwake
 * is applied on activation.
 */
#include "src/gui/widgets/tween_blink.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

// On 0.4 s, off 0.4 s, frames of 0.1 s.
class TweenBlinkTest : public kr_test::EngineTest {
protected:
    TweenBlink* Make(bool stateOnAwake = false) {
        engine::GameObject* object = engine::GameObject::Create("Alarm");
        object->SetActive(false);
        TweenBlink* made = object->AddComponent<TweenBlink>();
        made->objectsToAnimate = {lamp};
        made->stateOnAwake = stateOnAwake;
        object->SetActive(true);
        return made;
    }
    engine::GameObject* lamp = engine::GameObject::Create("Lamp");
};

TEST_F(TweenBlinkTest, InitialisationSetsTheAwakeState) {
    Make(false);
    EXPECT_FALSE(lamp->activeSelf());
    // The second component drives the same lamp, so its awake state overrides the first one's.
    Make(true);
    EXPECT_TRUE(lamp->activeSelf());
}

TEST_F(TweenBlinkTest, PhasesEndAtTheFirstFrameWithTheirTimeCounted) {
    TweenBlink* blink = Make();
    blink->SetActiveAnimation(true);
    EXPECT_TRUE(lamp->activeSelf());
    std::string seen;
    for (int i = 0; i < 10; ++i) {
        // Sampling after every frame gives four more frames on, five off, and the tenth back on.
        Frames(1);
        seen += lamp->activeSelf() ? '1' : '0';
    }
    // Counted 0.1 to 0.4 over four frames; the fifth switches without adding its time.
    EXPECT_EQ(seen, "1111000001");
}

TEST_F(TweenBlinkTest, StoppingWhileOffReturnsToTheAwakeStateOnlyWhenAsked) {
    TweenBlink* blink = Make(true);
    blink->Play();
    // The off phase begins at the fifth frame, so six frames end inside it.
    Frames(6);
    ASSERT_FALSE(lamp->activeSelf());
    blink->Stop();
    EXPECT_TRUE(lamp->activeSelf());
    // Without the reset, Stop leaves the lamp as the blink had it, here off.
    blink->setToInitialStateAtStop = false;
    blink->Play();
    Frames(6);
    blink->Stop();
    EXPECT_FALSE(lamp->activeSelf());
}

TEST_F(TweenBlinkTest, InvalidTimesOrNoObjectsDoNotStart) {
    TweenBlink* blink = Make();
    blink->pauseTime = 0.0f;
    blink->Play();
    EXPECT_FALSE(blink->IsTweenInProgress());
    // The valid pause is put back so that the empty list alone prevents the second start.
    blink->pauseTime = 0.4f;
    blink->objectsToAnimate.clear();
    blink->Play();
    EXPECT_FALSE(blink->IsTweenInProgress());
}

}  // namespace
