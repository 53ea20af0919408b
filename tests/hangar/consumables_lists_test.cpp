// What the consumables page lists: the non-super-weapon consumables shown or owned and the kits
// shown, each by position with ties in the server's order.
#include <memory>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "src/core/json_prefs.h"
#include "src/data/game_data.h"
#include "src/data/profile_garage.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/consumable_kit_info.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/hangar/consumables_page.h"

namespace {

using Ids = std::vector<std::int32_t>;

// The page's list functions are static and read static data, so these tests need no page, scene or
// server.
class ConsumablesListsTest : public ::testing::Test {
protected:
    // The catalogues and the inventory are static and outlive a test; without this the next one
    // would start with these records.
    void TearDown() override {
        GameData::consumableInfos.reset();
        GameData::consumableKitInfos.reset();
        ProfileGarage::consumableInventory.clear();
    }
    // Replaces any record already held for the id, so Own(4, 1) after Own(4, 0) changes the count.
    // The doubled braces are fmt's escape for literal ones.
    static void Own(std::int32_t id, int count) {
        const std::string record = fmt::format(R"({{"id": {0}, "count": {1}, "deathTime": 0}})", id, count);
        ProfileGarage::consumableInventory[id] = std::make_shared<ConsumableProfileData>(Json::parse(record));
    }
};

TEST_F(ConsumablesListsTest, ConsumablesByPositionTiesInServerOrderHiddenOnlyWhileOwned) {
    struct Record {
        std::int32_t id, position;
        bool hidden, superWeapon;
    };
    // In server order: A (3), B (1), C (1), a hidden one and a super weapon.
    const Record records[] = {{1, 3, false, false}, {2, 1, false, false}, {3, 1, false, false},
                              {4, 0, true, false}, {5, 0, false, true}};
    // A vector of pairs keeps the server's order, which decides between equal positions.
    GameData::consumableInfos = std::make_unique<std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>>();
    for (const Record& r : records) {
        // fmt prints a bool as true or false, which is valid JSON as it stands.
        Json json = Json::parse(fmt::format(R"({{"id": {0}, "position": {1}, "isHidden": {2}}})", r.id, r.position, r.hidden));
        auto info = std::make_shared<ConsumableInfo>(json);
        info->isSuperWeapon = r.superWeapon;
        GameData::consumableInfos->emplace_back(r.id, info);
    }
    // Consumables 2 and 3 share position 1 and keep their order, then comes 1 at position 3.
    // Without the filters 4 and 5, both at position 0, would lead the list.
    EXPECT_EQ(ConsumablesPage::GetConsumablesData(), (Ids{2, 3, 1}));
    // A record with count 0 does not make the hidden consumable owned.
    Own(4, 0);
    EXPECT_EQ(ConsumablesPage::GetConsumablesData(), (Ids{2, 3, 1})) << "no piece left";
    Own(4, 1);
    // One piece is enough to list it, and position 0 puts it first.
    EXPECT_EQ(ConsumablesPage::GetConsumablesData(), (Ids{4, 2, 3, 1}));
}

TEST_F(ConsumablesListsTest, KitsByPositionTiesByIdAndNeverAHiddenOne) {
    // The map iterates by id, whatever the order of insertion, so kits of equal position come out
    // by id.
    GameData::consumableKitInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<ConsumableKitInfo>>>();
    // Kit 2 is hidden at position 1, where it would otherwise come first; 3 and 4 tie there, and 1
    // follows at position 2.
    for (const auto& [id, position, hidden] : {std::tuple{1, 2, false}, {2, 1, true}, {3, 1, false}, {4, 1, false}}) {
        const Json json = Json::parse(fmt::format(R"({{"id": {0}, "position": {1}, "hidden": {2}}})", id, position, hidden));
        GameData::consumableKitInfos->emplace(id, std::make_shared<ConsumableKitInfo>(JsonPrefs(&json)));
    }
    EXPECT_EQ(ConsumablesPage::GetConsumableKitsData(), (Ids{3, 4, 1}));
}

}  // namespace
