/*
 * Checks a badge that is visible while it has a text, and its animated form, which replays a tween
 * while a text is set. Make fills in the label before activating the object, since creation
 * already decides whether to hide it. The animated test counts plays over simulated time.
 */
#include "src/gui/widgets/indicator.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/gui/widgets/tween_base.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Counts the times it is played.
class CountingTween : public TweenBase {
public:
    // Counts calls in place of animating, so the schedule can be checked by number.
    void Play() override { ++plays; }
    int plays = 0;
};

class IndicatorTest : public kr_test::EngineTest {
protected:
    template <class Badge>
    Badge* Make() {
        engine::GameObject* object = engine::GameObject::Create("Badge");
        object->SetActive(false);
        Badge* made = object->template AddComponent<Badge>();
        made->lblValue = engine::GameObject::Create("Value")->AddComponent<ui::TextMesh>();
        object->SetActive(true);
        return made;
    }
};

TEST_F(IndicatorTest, ShownExactlyWhileItHasAText) {
    auto* badge = Make<Indicator>();
    EXPECT_FALSE(badge->gameObject()->activeSelf());  // never set: hidden when created
    badge->SetValue("3");
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    EXPECT_EQ(badge->lblValue->text(), "3");
    // Hidden from outside, so that a repeated "3" would visibly bring the badge back if it were
    // handled as a change.
    badge->gameObject()->SetActive(false);
    badge->SetValue("3");  // the same text changes nothing
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    badge->SetValue("");
    EXPECT_FALSE(badge->gameObject()->activeSelf());
}

TEST_F(IndicatorTest, AnAnimatedBadgePulsesEveryThreeSecondsFromItsLastValue) {
    auto* badge = Make<AnimatedIndicator>();
    auto* tween = engine::GameObject::Create("Pulse")->AddComponent<CountingTween>();
    badge->tweenBase = tween;
    badge->SetValue("1");
    For(1.55f);
    EXPECT_EQ(tween->plays, 1);
    badge->SetValue("2");
    For(0.05f);
    EXPECT_EQ(tween->plays, 2);  // at once again
    For(2.8f);
    EXPECT_EQ(tween->plays, 2);  // the first schedule (due at 3.1 s) is gone
    // The second value came at 1.55 s, so its next pulse is due at about 4.55 s; this step goes
    // from 4.4 to 4.6 s.
    For(0.2f);
    EXPECT_EQ(tween->plays, 3);
    badge->SetValue("");
    // Long enough for two more pulses, had clearing the text not ended the schedule.
    For(7.0f);
    EXPECT_EQ(tween->plays, 3);
}

}  // namespace
