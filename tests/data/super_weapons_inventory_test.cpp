/*
 * Checks how the slot list of SuperWeaponsInventory becomes a map of carried counts. A test puts
 * holdings into the static profile inventory, overwrites the slot list and calls the getter, which
 * also writes -1 into slots it cannot use. Since the list is static too, the fixture empties it
 * after each test.
 */
#include "src/data/super_weapons_inventory.h"

#include <gtest/gtest.h>

#include "src/data/records/consumable_profile_data.h"
#include "tests/data/records/catalogue_fixture.h"

namespace {

// The fixture's consumable 12 may be carried twice into a battle.
class SuperWeaponsInventoryTest : public kr_test::CatalogueTest {
protected:
    static void Hold(int id, int count) {
        ProfileInfo::consumableInventory[id] =
            std::make_shared<ConsumableProfileData>(Json{{"id", id}, {"count", count}, {"deathTime", 0}});
    }
    ~SuperWeaponsInventoryTest() override { SuperWeaponsInventory::inventoryList->clear(); }
};

TEST_F(SuperWeaponsInventoryTest, CountsAreClampedToTheBattleMaximumAndZeroStaysAnEntry) {
    // Holding 5 gives 2, the battle maximum; 1 stays 1. With 0 held the map still has {12, 0}, and
    // the first weapon id is still 12.
    for (const auto& [held, carried] : {std::pair{5, 2}, std::pair{1, 1}, std::pair{0, 0}}) {
        Hold(12, held);
        *SuperWeaponsInventory::inventoryList = {-1, 12};
        EXPECT_EQ(SuperWeaponsInventory::GetSuperWeaponsInventoryDic(), (SuperWeaponsInventory::Carried{{12, carried}}))
            << held;
        EXPECT_EQ(SuperWeaponsInventory::GetFirstWeaponId(), 12);
    }
}

TEST_F(SuperWeaponsInventoryTest, IdsTheProfileOrTheCatalogueLacksAreLoggedAndDroppedFromTheSlots) {
    Hold(12, 1);
    Hold(77, 3);
    *SuperWeaponsInventory::inventoryList = {99, 77, 12};
    EXPECT_EQ(SuperWeaponsInventory::GetSuperWeaponsInventoryDic(), (SuperWeaponsInventory::Carried{{12, 1}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "GetSuperWeaponsInventoryDic(): ProfileInfo.consumableInventory (12, 77) doesn't contain 99 key"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "GetSuperWeaponsInventoryDic(): GameData.consumableInfos (12, 13) doesn't contain 77 key"));
    // Unusable slots turn into -1 in place, so the list keeps its length and 12 stays third.
    EXPECT_EQ(*SuperWeaponsInventory::inventoryList, (std::vector<std::int32_t>{-1, -1, 12}));

    *SuperWeaponsInventory::inventoryList = {-1};
    EXPECT_EQ(SuperWeaponsInventory::GetFirstWeaponId(), 0) << "nothing carried";
}

}  // namespace
