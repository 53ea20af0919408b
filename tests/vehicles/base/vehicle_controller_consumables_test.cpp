/*
 * Checks how a vehicle turns a list of consumable ids and amounts into slots, and when it agrees
 * to use one. The fixture fills the static catalogue and both inventory lists, and the vehicle's
 * InitConsumables then builds its slots from them. Lookups by id read those slots, while use by
 * index goes through the inventory list first, so an index can be valid and still be refused.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "src/data/game_data.h"
#include "src/data/super_weapons_inventory.h"
#include "src/data/records/consumable_info.h"
#include "src/data/consumables_inventory.h"
#include "src/weapons/battle_consumable.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::TestVehicle;
using kr_test::VehicleTest;

// The doubled braces are fmt's escape for literal ones, so id 8 gives the JSON {"id": 8}.
std::shared_ptr<ConsumableInfo> Record(std::int32_t id) {
    return std::make_shared<ConsumableInfo>(Json::parse(fmt::format(R"({{"id": {0}}})", id)));
}

class ConsumablesTest : public VehicleTest {
protected:
    ConsumablesTest() {
        // The catalogue knows 3, 8 and 50. Id 4 is put in the inventory list below without a
        // record here.
        GameData::consumableInfos = std::make_unique<std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>>(
            std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>{{3, Record(3)}, {8, Record(8)}, {50, Record(50)}});
        vehicle = Spawn(1);
        *ConsumablesInventory::inventoryList = {8, 4, 3};
        *SuperWeaponsInventory::inventoryList = {50};
    }
    TestVehicle* vehicle = nullptr;
};

TEST_F(ConsumablesTest, OneSlotPerCatalogueIdAndMissingIdsSkipped) {
    // Id 77 has no record and the second 3 repeats an id, so four entries give two slots, in the
    // order 3, 8.
    vehicle->InitConsumables({{3, 2}, {77, 1}, {8, 1}, {3, 5}});
    ASSERT_EQ(vehicle->consumables.size(), 2u);
    EXPECT_EQ(vehicle->consumables[0].first, 3);
    EXPECT_EQ(vehicle->consumables[1].first, 8);
    ASSERT_NE(vehicle->GetConsumable(8), nullptr);
    EXPECT_EQ(vehicle->GetConsumable(8)->Info().id, 8);
    EXPECT_EQ(vehicle->GetConsumable(77), nullptr);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "consumable 77 is not in the catalogue, skipped"));
}

TEST_F(ConsumablesTest, SlotIndexesOutsideTheListOrNotCarriedAreRefused) {
    vehicle->InitConsumables({{3, 1}, {8, 1}});
    // The list is {8, 4, 3}: 3 is its size, and index 1 names id 4, which was not passed to
    // InitConsumables.
    for (const std::int32_t index : {-1, 3, 1}) {  // before, past the end, a slot of an id not carried
        EXPECT_FALSE(vehicle->UseConsumableByIndex(index)) << index;
    }
    EXPECT_FALSE(vehicle->UseSuperWeaponByIndex(0)) << "the super weapon is not carried";
    EXPECT_EQ(vehicle->SuperWeaponBC(), nullptr) << "no super weapon";
    vehicle->SuperWeaponInfo = Record(50);
    EXPECT_EQ(vehicle->SuperWeaponBC(), nullptr) << "carried only once set up with it";
    vehicle->InitConsumables({{50, 1}});
    EXPECT_NE(vehicle->SuperWeaponBC(), nullptr);
    EXPECT_TRUE(vehicle->UseItem("mine"));
}

}  // namespace
