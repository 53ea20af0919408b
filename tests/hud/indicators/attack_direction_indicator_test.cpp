// The arrows toward the own vehicle's attackers: the pool (an attacker's own arrow first, no third
// attacker in a pool of two, hold and fade), directions relative to the turret, and the single
// arrow's exponential fade.
#include "src/hud/indicators/attack_direction_indicator.h"

#include <gtest/gtest.h>

#include "platform/engine/quaternion.h"
#include "platform/engine/time.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "tests/hud/indicators/indicator_battle.h"

namespace {

// Lets a test choose the turret transform, so that the turret can face a different way from the
// hull.
class TurretVehicle : public kr_test::TestVehicle {
public:
    engine::Transform* Turret() const override { return turretTransform; }
    engine::Transform* turretTransform = nullptr;
};

// Sets up the own vehicle with a turret and a pool of two arrows. Hits are sent with LocalHit,
// whose arguments are the vehicle hit, the damage and the attacker.
class AttackArrowsTest : public kr_test::IndicatorBattle {
protected:
    AttackArrowsTest() {
        own = engine::GameObject::Create("Own")->AddComponent<TurretVehicle>();
        SetUpPlayerVehicle(*own, battle->myPlayerId);
        engine::GameObject* turret = engine::GameObject::Create("Turret");
        // The turret is a child of the hull, so its world direction combines both rotations; the
        // direction test relies on this.
        turret->transform()->SetParent(own->transform(), false);
        own->turretTransform = turret->transform();
        manager = Make<AttackDirectionIndicatorMultiManager>("Arrows", [&](AttackDirectionIndicatorMultiManager& m) {
            for (int i = 0; i < 2; ++i) m.indicators.emplace_back(Arrow(i));
        });
        battle->myVehicle = own;
    }
    AttackDirectionIndicatorMulti* Arrow(int index) {
        return Make<AttackDirectionIndicatorMulti>("Arrow" + std::to_string(index), [](AttackDirectionIndicatorMulti& a) {
            a.wrapper = engine::GameObject::Create("Wrapper")->transform();
            a.sprIndicator = engine::GameObject::Create("Sprite")->AddComponent<ui::Sprite>();
            a.lblDamage = engine::GameObject::Create("Label")->AddComponent<ui::TextMesh>();
        });
    }
    AttackDirectionIndicatorMulti* Pool(int index) const { return manager->indicators[static_cast<std::size_t>(index)].Get(); }
    // Turns the wrapper's rotation into the direction the arrow points on screen: (0, 1) is ahead,
    // (1, 0) right and (0, -1) behind.
    static engine::Vector3 Up(const AttackDirectionIndicatorMulti* arrow) {
        return arrow->wrapper->rotation() * engine::Vector3::up();
    }

    TurretVehicle* own = nullptr;
    AttackDirectionIndicatorMultiManager* manager = nullptr;
};

TEST_F(AttackArrowsTest, APoolOfTwoShowsTwoAttackersAndAnAttackerKeepsItsArrow) {
    Place(SpawnBot(901, 1), {0.0f, 0.0f, 10.0f});
    Place(SpawnBot(902, 1), {10.0f, 0.0f, 0.0f});
    Place(SpawnBot(903, 1), {-10.0f, 0.0f, 0.0f});
    LocalHit(battle->myPlayerId, 10, 901);
    LocalHit(battle->myPlayerId, 20, 902);
    EXPECT_EQ(Pool(0)->Attacker(), BattleState::allVehicles[901]);
    EXPECT_EQ(Pool(1)->Attacker(), BattleState::allVehicles[902]);
    LocalHit(battle->myPlayerId, 30, 903);
    EXPECT_NE(Pool(0)->Attacker(), BattleState::allVehicles[903]);
    EXPECT_NE(Pool(1)->Attacker(), BattleState::allVehicles[903]) << "a third attacker gets none";

    // An arrow holds for 1.5 s and fades for 0.5 s, so 2.5 s is enough to free both.
    For(2.5f);  // both free again
    LocalHit(battle->myPlayerId, 10, 901);
    For(1.0f);
    LocalHit(battle->myPlayerId, 20, 902);
    // The first arrow was hit 2.3 s ago, past its 2 s life, while the second is 1.3 s old and
    // still in its hold. This leaves one arrow free and one in use.
    For(1.3f);
    ASSERT_EQ(Pool(0)->Attacker(), nullptr) << "the first arrow is free, the second still shows 902";
    LocalHit(battle->myPlayerId, 25, 902);
    EXPECT_EQ(Pool(0)->Attacker(), nullptr) << "902 keeps its own arrow rather than taking a free one";
    // The new damage replaces the earlier 20 on the arrow that 902 already had.
    EXPECT_EQ(Pool(1)->lblDamage->text(), "25");
}

TEST_F(AttackArrowsTest, ASecondHitHoldsFullForAnotherOnePointFiveSecondsThenFadesInHalfASecond) {
    Place(SpawnBot(901, 1), {0.0f, 0.0f, 10.0f});
    LocalHit(battle->myPlayerId, 10, 901);
    For(1.0f);
    // Comes 1 s into the first hold. Without a restart the arrow would be gone 2 s after the first
    // hit.
    LocalHit(battle->myPlayerId, 40, 901);
    EXPECT_EQ(Pool(0)->lblDamage->text(), "40");
    // 2.4 s after the first hit but only 1.4 s after the second, so full opacity shows that the
    // hold began again.
    For(1.4f);
    EXPECT_FLOAT_EQ(Pool(0)->sprIndicator->color().a, 1.0f);
    // Now 1.75 s after the second hit, about halfway through the fade, where alpha lies strictly
    // between 0 and 1.
    For(0.35f);
    EXPECT_GT(Pool(0)->sprIndicator->color().a, 0.0f);
    EXPECT_LT(Pool(0)->sprIndicator->color().a, 1.0f);
    // 2.25 s after the second hit, past hold and fade together, so the arrow has no attacker and
    // its sprite is hidden.
    For(0.5f);
    EXPECT_EQ(Pool(0)->Attacker(), nullptr);
    EXPECT_FALSE(Pool(0)->sprIndicator->gameObject()->activeSelf());
}

TEST_F(AttackArrowsTest, DirectionsFollowTheTurretWhateverTheHull) {
    own->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));  // hull to +x
    // The hull's yaw of 90 and the turret's local yaw of -90 cancel out, so the turret faces +z in
    // the world. An attacker at +x is then to its right, although it is straight ahead of the
    // hull.
    own->turretTransform->SetLocalRotation(engine::Quaternion::Euler(0.0f, -90.0f, 0.0f));  // turret to +z
    struct Case {
        engine::Vector3 attacker;
        engine::Vector3 up;
    };
    std::int32_t id = 900;
    for (const Case c : {Case{{0.0f, 0.0f, -20.0f}, {0.0f, -1.0f, 0.0f}}, {{20.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}}) {
        // The id is raised before use, so the two attackers are 901 and 902.
        Place(SpawnBot(++id, 1), c.attacker);
        LocalHit(battle->myPlayerId, 10, id);
        EXPECT_NEAR(Up(Pool(0)).x, c.up.x, 1e-4f) << id;
        EXPECT_NEAR(Up(Pool(0)).y, c.up.y, 1e-4f) << id;
        // Frees the arrow before the next attacker. Otherwise that attacker would take the second
        // arrow while the checks read the first.
        For(2.5f);
    }
    // Attacker and target are the same vehicle, so there is no offset to take a direction from,
    // and the arrow has to fall back to pointing ahead.
    LocalHit(battle->myPlayerId, 10, battle->myPlayerId);
    EXPECT_NEAR(Up(Pool(0)).y, 1.0f, 1e-4f) << "damage to oneself points ahead";
}

TEST_F(AttackArrowsTest, TheSingleArrowFadesToAboutFivePercentInAHundredFrames) {
    auto* single = Make<AttackDirectionIndicator>("Single", [](AttackDirectionIndicator& a) {
        a.indicator = engine::GameObject::Create("Sprite")->AddComponent<ui::Sprite>();
        a.wrapper = engine::GameObject::Create("Wrapper")->transform();
    });
    Place(SpawnBot(901, 1), {20.0f, 0.0f, 0.0f});
    LocalHit(battle->myPlayerId, 10, 901);
    EXPECT_NEAR((single->wrapper->rotation() * engine::Vector3::up()).x, 1.0f, 1e-4f);
    Frames(100, engine::Time::fixedDeltaTime());
    // Matches a loss of about 3 percent a frame: 0.97 to the power of 100 is about 0.048.
    EXPECT_NEAR(single->indicator->color().a, 0.048f, 0.005f);
    // If this hit were taken for one on the own vehicle, the arrow would light up again; instead
    // the next frame has to go on fading.
    LocalHit(901, 10, battle->myPlayerId);  // a hit on another vehicle
    Frames(1, engine::Time::fixedDeltaTime());
    EXPECT_LT(single->indicator->color().a, 0.048f);
}

}  // namespace
