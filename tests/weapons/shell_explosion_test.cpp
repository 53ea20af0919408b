// The effect a shell shows where it ends: the template for a plain shell, the collection's
// explosion or water explosion otherwise, and the hit clips picked from their list.
#include "src/weapons/shell.h"

#include <nlohmann/json.hpp>

#include "src/battle/battle_controller.h"
#include "src/data/game_data.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/fx/scenery/prefabs_collection_data.h"
#include "src/weapons/saclos_missile.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/weapons/shell_fixture.h"

namespace {

// A template with nothing but a name, which is all that the tests need to tell the effects apart.
std::shared_ptr<engine::ObjectTemplate> Effect(const char* name) {
    return std::make_shared<engine::ObjectTemplate>(Json{{"name", name}}, "test");
}

class ShellExplosionTest : public kr_test::ShellTest {
protected:
    ShellExplosionTest() {
        // The shown effects become children of this object, and the tests read them back from
        // there.
        effects = engine::GameObject::Create("Effects")->AddComponent<EffectPoolDispatcher>();
        Join(false);
        mine = Spawn(battle->myPlayerId, 1);
        MakeMine(mine);
        collection = std::make_shared<PrefabsCollectionData>();
        collection->prefabsArray = {{PrefabsCollectionEnum::Explosion, Effect("Boom")},
                                    {PrefabsCollectionEnum::WaterExplosion, Effect("Splash")}};
    }
    // The names of the effects shown so far.
    std::vector<std::string> Shown() const {
        // Inactive children are passed over, since they are not on show. Names are cut at the
        // first bracket, so "Boom(Clone)" is reported as "Boom"; a name without a bracket is kept
        // whole.
        std::vector<std::string> names;
        for (int i = 0; i < effects->transform()->childCount(); ++i) {
            engine::GameObject* shown = effects->transform()->GetChild(i)->gameObject();
            if (shown->activeSelf()) names.push_back(shown->name().substr(0, shown->name().find('(')));
        }
        return names;
    }

    EffectPoolDispatcher* effects = nullptr;
    kr_test::TestVehicle* mine = nullptr;
    std::shared_ptr<PrefabsCollectionData> collection;
};

TEST_F(ShellExplosionTest, TheEffectFollowsWhatWasHit) {
    struct Case {
        std::string_view layer;
        bool withCollection;
        const char* shown;
    };
    const Case cases[] = {
        {Kroval::Constants::Layer::DEFAULT, false, "Plain"},
        {Kroval::Constants::Layer::DEFAULT, true, "Boom"},
        {Kroval::Constants::Layer::WATER, true, "Splash"},
    };
    // Each case gets its own stretch of the line, 20 units further on, so that nothing of one case
    // stands in the next one's way.
    float x = 5;
    for (const Case& c : cases) {
        engine::GameObject* box = Box("Target", x, c.layer);
        // The shell starts 4 units before the box's centre, and the box is 1 deep, so its face is
        // 3.5 units ahead.
        Shell* shell = Take("Shell_1", {x - 4, 1, 0});
        shell->terrainHitPrefab = Effect("Plain");
        // Both the template and the collection are set in every case, because a pooled shell can
        // still carry what an earlier case gave it. With both present, the collection is expected
        // to win.
        shell->prefabsCD = c.withCollection ? collection : nullptr;
        shell->speed = 50.0f;
        shell->Activate(*mine, 10, ~0, -1, ShellType::Usual);
        Frames(1);
        EXPECT_FALSE(shell->gameObject()->activeSelf()) << c.shown;
        // Only the last name is compared, as effects of earlier cases may still be showing.
        EXPECT_EQ(Shown().back(), c.shown);
        engine::Object::DestroyImmediate(box);
        x += 20;
    }
}

TEST_F(ShellExplosionTest, AHitShownAtAPointOnAVehicleIsAnExplosionAndNoSplash) {
    Shell* shell = Take();
    shell->prefabsCD = collection;
    // The explosion is called directly, without a flight or a contact. The whole list is compared,
    // so a splash shown in addition would fail as well.
    shell->Explosion({3, 1, 0}, true, mine);
    EXPECT_TRUE(shell->IsExploded());
    EXPECT_EQ(Shown(), std::vector<std::string>{"Boom"});
}

TEST_F(ShellExplosionTest, TheClipsArePickedFromTheirListElseTheSingleOne) {
    Shell* shell = Take();
    const auto single = std::make_shared<audio::AudioClip>();
    shell->shotSound = single;
    shell->blowSound = single;
    // With the list still empty the single clip is the answer.
    EXPECT_EQ(shell->ShotSound(), single);
    const auto a = std::make_shared<audio::AudioClip>();
    const auto b = std::make_shared<audio::AudioClip>();
    shell->shotSounds = {a, b};
    shell->blowSounds = {a};
    // The pick between two clips may vary, so each of ten results has to be one of the list; the
    // single clip must no longer turn up. The test does not demand that both appear.
    for (int i = 0; i < 10; ++i) {
        const audio::AudioClipPtr picked = shell->ShotSound();
        EXPECT_TRUE(picked == a || picked == b);
    }
    EXPECT_EQ(shell->BlowSound(), a);
}

TEST_F(ShellExplosionTest, OnlyAnAircraftTitlesShellThatIsNoCommandGuidedMissileFollowsItsVictim) {
    Shell* shell = engine::GameObject::Create("Shell")->AddComponent<Shell>();
    // Held as a plain Shell pointer, so the call below goes through the base class just as other
    // code would make it.
    Shell* missile = engine::GameObject::Create("Missile")->AddComponent<SACLOSMissile>();
    EXPECT_FALSE(shell->UseEffectMover()) << "a ground title";
    // The same shell changes its answer after the switch, so the title is looked up at each call
    // and not stored when the shell is made.
    GameData::SetCurrentGame(Game::Vyndral);
    EXPECT_TRUE(shell->UseEffectMover());
    EXPECT_FALSE(missile->UseEffectMover());
}

}  // namespace
