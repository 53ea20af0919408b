// The turret lesson's swipe hint, step by step in frames: arrows, hand, circle, the swipe along
// the hand's wrapper, the fade-out and the loop; `Play` during the hint restarts it from the
// arrows with the alphas it has, and `Stop` or a skip ends it.
#include "src/tutorials/battle/swipe_lesson_animation.h"

#include <functional>

#include <gtest/gtest.h>

#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "src/core/dispatcher.h"
#include "tests/testing/engine_fixture.h"

namespace {

using tutorials::SwipeLessonAnimation;

// Plays the swipe hint on bare sprites and follows it from outside, through the sprites' alphas
// and the x of the hand's wrapper. The constructor wires the parts with alpha 0 and the wrapper
// off, and the tests then call `Play` and chain `Until` waits. A wait stops on the frame where its
// condition comes true, so the checks behind it describe that very frame, and the waits have to
// follow the animation's own order.
class SwipeLessonAnimationTest : public kr_test::EngineTest {
protected:
    SwipeLessonAnimationTest() {
        hint = engine::GameObject::Create("Swipe")->AddComponent<SwipeLessonAnimation>();
        hint->wrapper = engine::GameObject::Create("Wrapper");
        hint->wrapper->SetActive(false);
        hint->sprArrowLeft = Transparent("Left");
        hint->sprArrowRight = Transparent("Right");
        hint->sprHand = Transparent("Hand");
        hint->sprCircle = Transparent("Circle");
        hint->handWrapper = engine::GameObject::Create("HandWrapper")->transform();
    }

    static ui::BaseSprite* Transparent(const char* name) {
        auto* sprite = engine::GameObject::Create(name)->AddComponent<ui::Sprite>();
        sprite->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        return sprite;
    }
    static float Alpha(const engine::Ref<ui::BaseSprite>& sprite) { return sprite->color().a; }
    float X() const { return hint->handWrapper->localPosition().x; }

    // Frames until `done`; false when it has not come within `limit` frames.
    bool Until(const std::function<bool()>& done, int limit = 2000) {
        // The condition is tested before a frame runs, so one that already holds costs no frames.
        // With a limit of 200 up to 200 frames run, and the check after the loop sees the result
        // of the last.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    SwipeLessonAnimation* hint = nullptr;
};

TEST_F(SwipeLessonAnimationTest, TheHintShowsItsPartsInTurnSwipesFourHundredAndLoops) {
    hint->Play();
    EXPECT_TRUE(hint->wrapper->activeSelf());
    ASSERT_TRUE(Until([&] { return Alpha(hint->sprArrowLeft) >= SwipeLessonAnimation::THRESHOLD; }));
    EXPECT_GE(Alpha(hint->sprArrowRight), SwipeLessonAnimation::THRESHOLD);
    EXPECT_EQ(Alpha(hint->sprHand), 0.0f) << "the hand waits for the arrows";
    ASSERT_TRUE(Until([&] { return Alpha(hint->sprHand) >= SwipeLessonAnimation::THRESHOLD; }));
    EXPECT_EQ(Alpha(hint->sprCircle), 0.0f) << "the circle waits for the hand";
    ASSERT_TRUE(Until([&] { return Alpha(hint->sprCircle) >= SwipeLessonAnimation::THRESHOLD; }));
    EXPECT_EQ(X(), 0.0f) << "the swipe waits for the circle";
    ASSERT_TRUE(Until([&] { return X() >= SwipeLessonAnimation::HAND_MOVE_LENGTH; }));
    // The hand moves in steps, so the first frame at or past the length may overshoot it, but by
    // less than one `moveSpeed`.
    EXPECT_LT(X(), SwipeLessonAnimation::HAND_MOVE_LENGTH + hint->moveSpeed);
    EXPECT_GE(Alpha(hint->sprHand), SwipeLessonAnimation::THRESHOLD) << "the hand stays while the circle goes";
    ASSERT_TRUE(Until([&] { return Alpha(hint->sprCircle) <= 1.0f - SwipeLessonAnimation::THRESHOLD; }));
    EXPECT_GE(Alpha(hint->sprHand), SwipeLessonAnimation::THRESHOLD);
    // The comparison is exact because the hand has to be put back at zero, not moved near it.
    ASSERT_TRUE(Until([&] { return X() == 0.0f; })) << "back to the start after the hand's fade-out";
    EXPECT_LE(Alpha(hint->sprHand), 1.0f - SwipeLessonAnimation::THRESHOLD);
    // Again: the arrows are shown, so the hand comes back after their wait.
    ASSERT_TRUE(Until([&] { return Alpha(hint->sprHand) >= SwipeLessonAnimation::THRESHOLD; }, 200));
    EXPECT_TRUE(hint->Playing());

    hint->Stop();
    EXPECT_FALSE(hint->wrapper->activeSelf());
    const float hand = Alpha(hint->sprHand);
    Frames(20);
    EXPECT_EQ(Alpha(hint->sprHand), hand) << "a stopped hint changes nothing";
}

TEST_F(SwipeLessonAnimationTest, PlayMidSwipeRestartsFromTheArrowsAndASkipStopsIt) {
    hint->Play();
    ASSERT_TRUE(Until([&] { return X() >= 100.0f; }));
    hint->Play();
    // Read after the second `Play`, which leaves the hand where it was. The new swipe is therefore
    // measured from here: started at 100, it runs to 100 plus HAND_MOVE_LENGTH.
    const float from = X();
    Frames(4);
    EXPECT_EQ(X(), from) << "the restarted hint waits on the shown arrows first";
    EXPECT_GE(Alpha(hint->sprHand), SwipeLessonAnimation::THRESHOLD) << "with the alphas it had";
    ASSERT_TRUE(Until([&] { return X() > from; }, 100));
    ASSERT_TRUE(Until([&] { return X() >= from + SwipeLessonAnimation::HAND_MOVE_LENGTH; }));

    // No frame runs between this event and the checks, so the hint has to end within the send
    // itself.
    Dispatcher::SendLocalEvent(EventId::BattleTutorialSkipping, nullptr);
    EXPECT_FALSE(hint->wrapper->activeSelf());
    EXPECT_FALSE(hint->Playing());
}

}  // namespace
