// The three flash screens in a battle with an own tank of 1000 armour and an attacker of
// firepower 100.
#include "src/hud/controls/damage_effect_screen.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/sliced_sprite.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/testing/maths_near.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

class DamageScreenTest : public kr_test::VehicleTest {
protected:
    DamageScreenTest() {
        Join(false);
        me = Spawn(battle->myPlayerId);
        me->data->maxArmor = 1000;
        Spawn(kAttacker)->data->attack = 100;
        MakeMine(me);
    }
    // The object stays inactive until the sprite is assigned, so the component never becomes
    // active without it.
    template <class S>
    S* Screen() {
        engine::GameObject* object = engine::GameObject::Create("Flash");
        object->SetActive(false);
        auto* screen = object->AddComponent<S>();
        screen->sprDamageEffectScreen = engine::GameObject::Create("Sprite")->AddComponent<ui::SlicedSprite>();
        object->SetActive(true);
        return screen;
    }
    // The payload is positional: the own id as the vehicle hit, then the damage, then the
    // attacker.
    void Hit(std::int32_t damage, std::int32_t attacker = kAttacker) {
        EventInfo_U hit(net::ObjectArray{net::Value(battle->myPlayerId), net::Value(damage), net::Value(attacker),
                                         net::Value(std::int32_t{0}), net::Value(engine::Vector3{})});
        Dispatcher::SendLocalEvent(EventId::TankDamageApplied, &hit);
    }
    static constexpr std::int32_t kAttacker = 905;
    kr_test::TestVehicle* me = nullptr;
};

// Strength is damage over the attacker's firepower: 100 / 100 gives the full end colour and 10 /
// 100 a tenth of it. The second hit reads 0.1 and not 1.1, so the colour follows the latest hit,
// not a sum.
TEST_F(DamageScreenTest, TheFlashColourFollowsTheHitsStrength) {
    auto* flash = Screen<DamageEffectScreen>();
    flash->minEndColor = {0.0f, 0.0f, 0.0f, 0.0f};
    flash->maxEndColor = {1.0f, 0.0f, 0.0f, 1.0f};
    for (const auto& [damage, red] : {std::pair{100, 1.0f}, {10, 0.1f}}) {
        Hit(damage);
        EXPECT_NEAR(flash->EndColor().r, red, 1e-6f) << damage;
    }
}

TEST_F(DamageScreenTest, TheFlashFadesInInAFortiethAndOutAtTenASecond) {
    auto* flash = Screen<DamageEffectScreen>();
    flash->maxEndColor = {1.0f, 0.0f, 0.0f, 1.0f};
    flash->damageProgressDecreasingSpeed = 0.0f;
    Hit(10);  // strength 0.1, drained at once
    flash->damageProgressDecreasingSpeed = 100.0f;
    Frames(1, 0.025f);
    ASSERT_TRUE(flash->IsFading());
    const engine::Color full = flash->EndColor();
    EXPECT_NEAR(flash->sprDamageEffectScreen->color().r, full.r, 1e-5f) << "full after 1/40 s";
    // Seven frames make 0.14 s, longer than the fade-out. The fade ends about 0.125 s after the
    // hit, so hiding falls due near 1.625 s; the two visibility checks below stand at 1.565 s and
    // 1.865 s.
    Frames(7, 0.02f);  // fades at 10 a second: gone a tenth later
    EXPECT_FALSE(flash->IsFading());
    For(1.4f);
    EXPECT_TRUE(flash->sprDamageEffectScreen->gameObject()->activeSelf());
    For(0.3f);
    EXPECT_FALSE(flash->sprDamageEffectScreen->gameObject()->activeSelf()) << "hidden 1.5 s after the flash";
}

// Each hit adds 25 / 100, and without draining four make exactly 1. A 0.1 s step at the slow rate
// takes off only 0.06, while 10 a second would end the flash in that step. With the drain at 0,
// the sum can reach 0 only by being cleared.
TEST_F(DamageScreenTest, StrengthsSummingToOneFadeOutAtTheSlowRateAndClearTheSum) {
    auto* flash = Screen<DamageEffectScreen>();
    flash->damageProgressDecreasingSpeed = 0.0f;
    for (int i = 0; i < 4; ++i) Hit(25);
    EXPECT_FLOAT_EQ(flash->DamageProgress(), 1.0f);
    Frames(1, 0.025f);  // the fade-in completes
    Frames(1, 0.1f);    // the first fade-out step
    EXPECT_FLOAT_EQ(flash->DamageProgress(), 0.0f);
    EXPECT_TRUE(flash->IsFading()) << "at 0.6 a second a tenth leaves most of the flash";
}

TEST_F(DamageScreenTest, AGoneAttackerOrOneWithoutFirepowerDividesNothing) {
    auto* flash = Screen<DamageEffectScreen>();
    Hit(50, 999);
    // This attacker exists but has a firepower of 0, which could not serve as a divisor.
    BattleState::allVehicles[kAttacker]->data->attack = 0;
    Hit(50);
    EXPECT_FALSE(flash->IsFading());
    EXPECT_FLOAT_EQ(flash->DamageProgress(), 0.0f);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "no firepower of attacker 999"));
}

// Full colour stands for 0.5 * 1000 = 500 damage, so the first 250 gives 0.5 and the second brings
// the sum to 500 and the colour to 1. The drain is slow enough to stay within the tolerance.
TEST_F(DamageScreenTest, TheAltScreenColoursByTheDrainingSumAgainstTheArmour) {
    auto* alt = Screen<DamageEffectScreenAlt>();
    alt->endColor = {1.0f, 0.0f, 0.0f, 1.0f};
    alt->maxDamageToArmorRatio = 0.5f;
    alt->damageDecreasingSpeed = 0.0001f;
    for (const auto& [damage, red] : {std::pair{250, 0.5f}, {250, 1.0f}}) {
        Hit(damage);
        Frames(1);
        EXPECT_NEAR(alt->sprDamageEffectScreen->color().r, red, 1e-4f);
    }
    me->data->maxArmor = 0;
    Hit(10);
    Frames(1);
    EXPECT_FLOAT_EQ(alt->sprDamageEffectScreen->color().r, 0.0f) << "no armour to measure against";
}

// The second hit starts the duration again: the sprite is still on 3.4 s after the first hit,
// which is 1.9 s after the second, and off 2.2 s after the second.
TEST_F(DamageScreenTest, TheFixedScreenLastsItsDurationAfterTheLastHit) {
    auto* fixed = Screen<DamageEffectScreenAltFixed>();
    EXPECT_FALSE(fixed->sprDamageEffectScreen->gameObject()->activeSelf());
    Hit(5);
    For(1.5f);
    Hit(500);
    For(1.9f);
    EXPECT_TRUE(fixed->sprDamageEffectScreen->gameObject()->activeSelf());
    For(0.3f);
    EXPECT_FALSE(fixed->sprDamageEffectScreen->gameObject()->activeSelf());
}

}  // namespace
