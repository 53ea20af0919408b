/*
 * Checks the consumable records read from the catalogue and the player's holdings that decide
 * their count and life. A record is fixed once built, while Count and IsAlive look into the
 * profile's inventory under the record's id at call time. Reading errors are judged by the log,
 * which already holds those of the fixture's own malformed entries, so these tests clear it before
 * building a record.
 */
#include <gtest/gtest.h>

#include "src/data/records/consumable_info.h"
#include "src/data/records/consumable_profile_data.h"
#include "tests/data/records/catalogue_fixture.h"

namespace {

class ConsumableInfoTest : public kr_test::CatalogueTest {
protected:
    // Replaces what is held under the id. The JSON has the three keys a holding reads, so building
    // it logs no missing key.
    static void Hold(int id, int count, int deathTime) {
        ProfileInfo::consumableInventory[id] = std::make_shared<ConsumableProfileData>(
            Json{{"id", id}, {"count", count}, {"deathTime", deathTime}});
    }
};

TEST_F(ConsumableInfoTest, ReadsTheFixtureConsumable) {
    const auto repair = ConsumableInfo::GetInfo(12);
    ASSERT_TRUE(repair);
    EXPECT_EQ(repair->price.ToPrice(), ProfileInfo::Price::Gold(300));
    EXPECT_EQ(repair->target, ConsumableTargetType::Friend);
    EXPECT_EQ(repair->targetType, ConsumableTargetType::Friend);
    EXPECT_EQ(repair->effects.size(), 1u);
    EXPECT_EQ(repair->SuperWeaponType(), SuperWeaponType::ATGW);
    EXPECT_EQ(repair->GetIcon(true), "repair_square");
    EXPECT_EQ(repair->powerContext, DamageCalcContext::Target);
    EXPECT_EQ(repair->powerModifier, 1);
    EXPECT_EQ(repair->powerParameter, 3);
    EXPECT_EQ(repair->flightSpeed, 120.0f);
    EXPECT_EQ(repair->captureTime, -1.0f);
    EXPECT_FALSE(repair->IsEnabledByVipStatus());
    // An id that is not in the catalogue gives null, which callers have to check.
    EXPECT_FALSE(ConsumableInfo::GetInfo(99));
}

TEST_F(ConsumableInfoTest, MissingRequiredKeyLogsItAndTheIdOnce) {
    // Building the fixture has already read this entry and logged its errors; without clearing,
    // the count of three would be too high.
    log.Clear();
    const ConsumableInfo mine(Element("consumables", 1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Dictionary parsing error. No value with key 'countToBuy'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Hangar consumable parsing errors!!! consumable id = 13"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Dictionary parsing error. No value with key 'item'"));
    // One error names the missing countToBuy, one the consumable's id, and one the missing item.
    // After that the fields keep their defaults: zeros, no super weapon, and Enemy as target.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_EQ(mine.SuperWeaponType(), SuperWeaponType::None);
    EXPECT_EQ(mine.powerModifier, 0);
    EXPECT_EQ(mine.flightSpeed, 0.0f);
    EXPECT_EQ(mine.target, ConsumableTargetType::Enemy);
}

TEST_F(ConsumableInfoTest, DisabledItemIsSilentAndKeepsZeros) {
    // A copy, so that the edit does not reach the document shared by the other tests.
    Json json = Element("consumables", 0);
    json["item"]["enabled"] = false;
    log.Clear();
    const ConsumableInfo info(json);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(info.radius, 0.0f);
    // The same entry reads 120 when enabled. A disabled item is left unread, not reported as
    // faulty.
    EXPECT_EQ(info.flightSpeed, 0.0f);
    EXPECT_EQ(info.powerContext, DamageCalcContext::None);
}

TEST_F(ConsumableInfoTest, CountAndLifeFollowTheHolding) {
    const auto repair = ConsumableInfo::GetInfo(12);
    EXPECT_EQ(repair->Count(), 0);
    // The clock stands at 1,000,000, so this holding has time left but nothing in it, and that is
    // enough to make it not alive.
    Hold(12, 0, 2'000'000);
    EXPECT_EQ(repair->Count(), 0);
    EXPECT_FALSE(repair->IsAlive());
    // One second past its end the count still reads 2: expiry shows in IsAlive, not in Count.
    Hold(12, 2, 999'999);
    EXPECT_EQ(repair->Count(), 2);
    EXPECT_FALSE(repair->IsAlive());
    // Both conditions hold here, a count above zero and an end one second ahead.
    Hold(12, 2, 1'000'001);
    EXPECT_TRUE(repair->IsAlive());
}

TEST_F(ConsumableInfoTest, ProfileHoldingLogsMissingKeys) {
    log.Clear();
    const ConsumableProfileData holding(Json::parse(R"({"id": 5, "deathTime": 9})"));
    // The missing count reads as 0 and does not stop the death time from being read.
    EXPECT_EQ(holding.count, 0);
    EXPECT_EQ(holding.deathTime, 9);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Profile consumable parsing errors!!! consumable id = 5"));
}

}  // namespace
