/*
 * Checks the alpha fade that a TweenAlpha runs on a list of sprites. Make fills the list while the
 * object is inactive, so it is complete when activation examines it. Frames of 0.25 s move the
 * alpha in quarter steps that can be compared directly.
 */
#include "src/gui/widgets/tween_alpha.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

class TweenAlphaTest : public kr_test::EngineTest {
protected:
    TweenAlpha* Make(std::vector<engine::Ref<ui::BaseSprite>> sprites) {
        engine::GameObject* object = engine::GameObject::Create("Badge");
        object->SetActive(false);
        TweenAlpha* made = object->AddComponent<TweenAlpha>();
        made->objectsToAnimate = std::move(sprites);
        object->SetActive(true);
        return made;
    }
    ui::Sprite* sprite = [] {
        auto* made = engine::GameObject::Create("Sprite")->AddComponent<ui::Sprite>();
        // An alpha of 0.7 lies on none of the quarter steps, so seeing it after Stop proves the
        // original was restored.
        made->SetColor({0.5f, 0.5f, 0.5f, 0.7f});
        return made;
    }();
};

TEST_F(TweenAlphaTest, FadesUpAndDownUntilStoppedThenRestores) {
    TweenAlpha* tween = Make({sprite});
    Frames(1, 0.25f);
    tween->Play();
    EXPECT_FLOAT_EQ(sprite->color().a, 0.25f);  // the minimum plus one frame's rise
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
    // Only one of these two frames lowers the alpha by 0.25; the other is spent turning round at
    // the top.
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.75f);
    EXPECT_FALSE(tween->Direction());
    EXPECT_FLOAT_EQ(sprite->color().r, 0.5f);
    tween->Stop();
    EXPECT_FLOAT_EQ(sprite->color().a, 0.7f);
}

TEST_F(TweenAlphaTest, AnEmptyRangeOrNoSpritesNeverPlay) {
    TweenAlpha* tween = Make({sprite});
    // With equal bounds there is no range to fade through, so Play does not start.
    tween->minAlpha = 0.5f;
    tween->maxAlpha = 0.5f;
    tween->Play();
    EXPECT_FALSE(tween->IsTweenInProgress());
    EXPECT_FALSE(Make({})->IsTweenInProgress());
}

TEST_F(TweenAlphaTest, EmptyEntriesAreReportedAndSkipped) {
    TweenAlpha* tween = Make({nullptr, sprite});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "objectsToAnimate[0] is null"));
    tween->Play();  // before any frame: no rise yet
    // The alpha climbs from 0 by two quarters to 0.5.
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.5f);
}

}  // namespace
