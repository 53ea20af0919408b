// The hangar's consumable and super-weapon rows from their templates: an unheld consumable counts 0,
// a super weapon whose death time is now has expired and leaves the profile once, a language change
// redraws the words, and a hidden consumable cannot be bought.
#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/ui/text_mesh.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/profile_garage.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/hangar/hangar_consumable_item.h"
#include "src/hangar/hangar_super_weapon_item.h"
#include "src/startup/localizer.h"
#include "tests/hangar/support/hangar_placement_fixture.h"

namespace {

// Gives each test three consumables, sold in packs of 5: 1 is plain, 7 is a super weapon and 3 is
// hidden. Rows are made from the real templates, so their labels and buttons are the ones the
// template wires up.
class HangarConsumableRowsTest : public kr_test::HangarPlacementTest {
protected:
    HangarConsumableRowsTest() {
        GameData::consumableInfos = std::make_unique<std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>>();
        for (const auto& [id, superWeapon, hidden] : {std::tuple{1, false, false}, {7, true, false}, {3, false, true}}) {
            // Doubled braces are literal ones to fmt, and a bool prints as true or false, which
            // JSON accepts unquoted.
            const Json json = Json::parse(fmt::format(
                R"({{"id": {0}, "lifetime": 3600, "isSuperWeapon": {1}, "isHidden": {2}, "countToBuy": 5}})", id, superWeapon, hidden));
            GameData::consumableInfos->emplace_back(id, std::make_shared<ConsumableInfo>(json));
        }
    }
    // The table, the inventory and the words are static, so without this the next test would start
    // with them.
    ~HangarConsumableRowsTest() override {
        GameData::consumableInfos.reset();
        ProfileGarage::consumableInventory.clear();
        Localizer::Unload();
    }
    // Loads the template, instantiates it and passes the row its consumable id. The result is null
    // when the asset is no template or has no such component, so callers assert on it before use.
    template <class Row>
    static Row* Make(const char* asset, std::int32_t id) {
        const auto prefab = std::dynamic_pointer_cast<engine::ObjectTemplate>(
            engine::Resources::Load(std::string("Ugrastan/GUIPrefabs/Hangar/") + asset, typeid(engine::ObjectTemplate)));
        Row* row = prefab != nullptr ? engine::Instantiate(*prefab)->GetComponent<Row>() : nullptr;
        if (row != nullptr) row->Initialize({std::any(id)});
        return row;
    }
    // Sends the timer event directly, so several ticks pass without waiting for the clock.
    static void Ticks(int count) {
        for (int tick = 0; tick < count; ++tick) Dispatcher::SendLocalEvent(EventId::TimerTick);
    }
    // Puts a fresh record in the profile, replacing one already held under the id. The death time
    // is absolute, on the clock of GameData::CurrentTimeStamp(). A row's labels are redrawn
    // separately, by UpdateElements() or an event.
    static void Hold(std::int32_t id, int count, double deathTime) {
        const std::string record = fmt::format(R"({{"id": {0}, "count": {1}, "deathTime": {2}}})", id, count, deathTime);
        ProfileGarage::consumableInventory[id] = std::make_shared<ConsumableProfileData>(Json::parse(record));
    }
};

TEST_F(HangarConsumableRowsTest, AnUnheldConsumableCountsZero) {
    auto* row = Make<HangarConsumableItem>("HangarConsumableItem", 1);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->lblCount);
    EXPECT_EQ(row->lblCount->text(), "0");
    // A record with count 0 must read the same as no record at all, which was the case above.
    Hold(1, 0, 0.0);
    row->UpdateElements();
    EXPECT_EQ(row->lblCount->text(), "0");
    Hold(1, 4, 0.0);
    row->UpdateElements();
    EXPECT_EQ(row->lblCount->text(), "4");
}

TEST_F(HangarConsumableRowsTest, ASuperWeaponWhoseDeathTimeIsNowHasExpired) {
    const double now = GameData::CurrentTimeStamp();
    Hold(7, 1, now + 90.0);
    auto* row = Make<HangarSuperWeaponItem>("HangarSuperWeaponItem", 7);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->lblDuration);
    EXPECT_TRUE(row->IsAlive());
    EXPECT_NE(row->lblDuration->text(), "");
    // A weapon lives while its death time is later than the clock, so one that equals it counts as
    // expired. IsAlive() sees the new record at once; the label needs UpdateElements().
    Hold(7, 1, now);
    EXPECT_FALSE(row->IsAlive());
    row->UpdateElements();
    EXPECT_EQ(row->lblDuration->text(), "");
}

TEST_F(HangarConsumableRowsTest, AnExpiredSuperWeaponLeavesTheProfileOnceWithOneTakeOutRequest) {
    Hold(7, 1, GameData::CurrentTimeStamp() + 90.0);
    auto* row = Make<HangarSuperWeaponItem>("HangarSuperWeaponItem", 7);
    ASSERT_NE(row, nullptr);
    std::vector<std::string> requests;
    // Flattens the payload into text so that one comparison covers both the values and the number
    // of requests.
    const Dispatcher::EventSubscribeHandler asked([&requests](EventId, EventInfo* info) {
        const auto* request = dynamic_cast<EventInfo_U*>(info);
        ASSERT_NE(request, nullptr);
        requests.push_back(fmt::format("{} {} {}", *request->objects[0].Get<std::int32_t>(), *request->objects[1].Get<bool>(),
                                       *request->objects[2].Get<std::int32_t>()));
    });
    Dispatcher::Subscribe(EventId::ChangeConsumableInventoryState, asked, 3);
    Ticks(1);
    EXPECT_TRUE(requests.empty()) << "alive: nothing to take out";
    Hold(7, 1, GameData::CurrentTimeStamp() - 1.0);
    // The first tick finds the weapon expired, asks for its removal and drops it from the profile.
    // The other two must find nothing left to remove.
    Ticks(3);
    // The handler holds a reference to the local list, so it must be gone before the test returns.
    Dispatcher::Unsubscribe(EventId::ChangeConsumableInventoryState, asked);
    EXPECT_EQ(requests, std::vector<std::string>{"7 false -1"});
    EXPECT_FALSE(ProfileGarage::HaveConsumable(7));
}

TEST_F(HangarConsumableRowsTest, ALanguageChangeRedrawsThePackSize) {
    // The words are loaded before the row is made, because it builds its text while initialising:
    // a countToBuy of 5 and "pcs" give "5 pcs".
    Localizer::Load({{"pieces", "pcs"}});
    auto* row = Make<HangarConsumableItem>("HangarConsumableItem", 1);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->lblLotSize);
    EXPECT_EQ(row->lblLotSize->text(), "5 pcs");
    Localizer::Load({{"pieces", "Stück"}});
    Dispatcher::SendLocalEvent(EventId::OnLanguageChange);
    EXPECT_EQ(row->lblLotSize->text(), "5 Stück");
}

TEST_F(HangarConsumableRowsTest, OnlyAHiddenConsumableShowsItsBuyButtonDeactivated) {
    // Testing a visible consumable beside the hidden one rules out a button that is simply always
    // off.
    for (const auto& [id, activated] : {std::pair{1, true}, {3, false}}) {
        auto* row = Make<HangarConsumableItem>("HangarConsumableItem", id);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->btnBuy);
        EXPECT_EQ(row->btnBuy->Activated(), activated) << "consumable " << id;
    }
}

}  // namespace
