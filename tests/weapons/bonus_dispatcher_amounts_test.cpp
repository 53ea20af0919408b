// The amounts of kill bonuses: silver in steps of 20 and never under 50, experience in steps of 5,
// nothing for a self-kill, clanmates' instant experience scaled.
#include "src/weapons/bonus_dispatcher.h"

#include <nlohmann/json.hpp>

#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::TestVehicle;

// Makes the amounts predictable: one row of dividers and both random coefficients at 1, so a
// result is the victim's armour over a divider, brought to its step. The two vehicles start as
// clanmates.
class BonusAmountsTest : public kr_test::VehicleTest {
protected:
    BonusAmountsTest() {
        auto amounts = std::make_shared<GameData::BonusAmounts>(
            Json::parse(R"([{"tankGroupDelta": 0, "expDropPlayer": 3, "expInstantPlayer": 4, "silverPlayer": 2}])"));
        amounts->minRandomCoefficient = 1.0f;
        amounts->maxRandomCoefficient = 1.0f;
        GameData::SetBonusAmountsData(amounts);
        Join(false);
        victim = Spawn(2, 1, "Wolves");
        attacker = Spawn(3, 2, "Wolves");
    }
    // The amounts are shared state and are cleared for the tests that follow.
    ~BonusAmountsTest() override { GameData::SetBonusAmountsData(nullptr); }

    TestVehicle* victim = nullptr;
    TestVehicle* attacker = nullptr;
};

TEST_F(BonusAmountsTest, SilverIsTheArmourByItsDividerInStepsOfTwentyAndAtLeastFifty) {
    struct Case {
        std::int32_t maxArmor;
        std::int32_t silver;
    };
    // The divider is 2. Armour 196 gives 98, which goes up to 100, while 140 gives 70, halfway
    // between two steps, and goes down to 60. Armour 94 gives 47, whose step of 40 is lifted to
    // the minimum of 50.
    for (const Case& c : {Case{94, 50}, Case{100, 50}, Case{140, 60}, Case{196, 100}, Case{1000, 500}}) {
        victim->SetMaxArmor(c.maxArmor);
        EXPECT_EQ(BonusDispatcher::SilverBonusAmount(*victim, 0), c.silver) << c.maxArmor;
    }
}

TEST_F(BonusAmountsTest, ExperienceIsTheArmourByItsDividerInStepsOfFive) {
    victim->SetMaxArmor(100);
    // The divider is 3 and the nearest step of five is taken. There is no minimum as with silver,
    // so a small result drops to 0.
    EXPECT_EQ(BonusDispatcher::ExperienceBonusAmount(*victim, *attacker, false), 35);  // 33.3
    EXPECT_EQ(BonusDispatcher::ExperienceBonusAmount(*victim, *victim, false), 0);
    victim->SetMaxArmor(7);
    EXPECT_EQ(BonusDispatcher::ExperienceBonusAmount(*victim, *attacker, false), 0);  // 2.3: no bonus
}

TEST_F(BonusAmountsTest, AnInstantAwardBetweenClanmatesIsScaled) {
    victim->SetMaxArmor(200);
    // An instant award uses its own divider, 4, so 200 gives 50 before the clan's ratio. The
    // expected value is computed from the ratio, so it holds when that setting changes.
    EXPECT_EQ(BonusDispatcher::ExperienceBonusAmount(*victim, *attacker, true),
              static_cast<std::int32_t>(GameData::ClanmateScoreBonusRatio * 50.0f));
    // A different clan name is enough to bring back the full 50.
    attacker->data->clanName = "Bears";
    EXPECT_EQ(BonusDispatcher::ExperienceBonusAmount(*victim, *attacker, true), 50);
}

TEST_F(BonusAmountsTest, GoldIsOne) { EXPECT_EQ(BonusDispatcher::GoldBonusAmount(), 1); }

}  // namespace
