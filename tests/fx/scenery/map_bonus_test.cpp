/*
 * Shows a bonus at different appearance times against a room clock that stands at 0, and checks
 * whether it becomes visible at once or stays hidden behind an effect. A stand-by item records the
 * visibility it is told to have, while the appearance delay comes either from that item or, in one
 * game, from the effect's animation. The hidden case also checks that the effect goes when the
 * bonus does.
 */
#include "src/fx/scenery/map_bonus.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "src/data/game_data.h"
#include "src/fx/scenery/map_bonus_item.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Without a room the room clock reads 0.
struct Bonus : engine::Behaviour, MapBonusItem {
    // Records the last request instead of drawing anything. The field starts out true, so a hidden
    // bonus proves that it was really told to hide.
    void SetVisible(bool value) override { visible = value; }
    double AppearanceTime() const override { return appearanceTime; }
    float MapBonusAppearanceTime() const override { return 1.0f; }

    bool visible = true;
    double appearanceTime = 0.0;
};

class MapBonusTest : public kr_test::EngineTest {
protected:
    MapBonus* Make(double appearanceTime) {
        engine::GameObject* object = engine::GameObject::Create("Bonus");
        object->transform()->SetPosition({1, 2, 3});
        // The item is added before the MapBonus on the same object, so it is already in place when
        // the bonus needs it.
        bonus = object->AddComponent<Bonus>();
        bonus->appearanceTime = appearanceTime;
        auto* shown = object->AddComponent<MapBonus>();
        shown->appearanceEffect = std::make_shared<engine::ObjectTemplate>(Json{{"name", "Sparkle"}}, "test");
        return shown;
    }

    Bonus* bonus = nullptr;
};

TEST_F(MapBonusTest, ABonusWhoseTimeHasPassedShowsAtTheFirstCheck) {
    MapBonus* shown = Make(-5.0);
    shown->Show();
    EXPECT_TRUE(bonus->visible);
    // Once shown, no further check may be left scheduled; in the waiting case the same query must
    // be true.
    EXPECT_FALSE(shown->IsInvoking(&MapBonus::CheckAppearance));
    Frames(1);
    EXPECT_FALSE(shown->appearanceEffectInstance);
}

TEST_F(MapBonusTest, ABonusStillToComeStaysHiddenBehindItsEffect) {
    // 10 lies ahead of the clock's 0, so the bonus hides, takes the item's delay of 1 and keeps
    // checking.
    MapBonus* shown = Make(10.0);
    shown->Show();
    Frames(5);
    EXPECT_FALSE(bonus->visible);
    EXPECT_FLOAT_EQ(shown->appearanceDelay, 1.0f);
    ASSERT_TRUE(shown->appearanceEffectInstance);
    EXPECT_EQ(shown->appearanceEffectInstance->transform()->position(), engine::Vector3(1, 2, 3));
    EXPECT_TRUE(shown->IsInvoking(&MapBonus::CheckAppearance));

    // Held separately because the bonus is about to be destroyed; the Ref then tells whether the
    // effect went with it.
    engine::Ref<engine::GameObject> effect = shown->appearanceEffectInstance;
    engine::Object::Destroy(shown->gameObject());
    Frames(1);
    EXPECT_FALSE(effect);
}

TEST_F(MapBonusTest, InDolquayTheDelayIsTheLengthOfTheEffectsAnimation) {
    GameData::SetCurrentGame(Game::Dolquay);
    const auto root = dataDir.Path() / "resources";
    std::filesystem::create_directories(root / "Anim");
    // The clip and the controller that names it are written as real resource files, since the
    // effect's Animator refers to them by path. The root must be set before Show creates the
    // effect.
    std::ofstream(root / "Anim" / "Appear.asset.json") << R"({"type": "AnimationClip", "fields": {"length": 2.5}})";
    std::ofstream(root / "Anim" / "Bonus.asset.json") << R"({"type": "AnimatorController", "fields": {
        "states": [{"name": "Appear", "clip": {"asset": "Anim/Appear"}}], "defaultState": "Appear"}})";
    engine::Resources::SetRoot(root);
    // The time of -2 tells the two delays apart: with the clip's length, -2 + 2.5 = 0.5 is still
    // ahead of the clock, whereas the item's delay of 1 would give -1, already past.
    MapBonus* shown = Make(-2.0);
    shown->appearanceEffect = std::make_shared<engine::ObjectTemplate>(
        Json::parse(R"({"name": "Sparkle", "components": [{"type": "Animator",
            "fields": {"runtimeAnimatorController": {"asset": "Anim/Bonus"}}}]})"),
        "test");
    shown->Show();
    EXPECT_FLOAT_EQ(shown->appearanceDelay, 2.5f);
    EXPECT_FALSE(bonus->visible);
}

}  // namespace
