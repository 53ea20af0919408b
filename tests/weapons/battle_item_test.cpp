// The battle item base: its set-up from the view's payload, refused for an unknown consumable,
// without its own part for a missing owner, the aimed kinds' target, and the item's power.
#include "src/weapons/battle_item.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/net/network.h"
#include "src/battle_state/instantiation_data.h"
#include "src/data/game_data.h"
#include "src/data/records/consumable_info.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

// Replaces the whole catalogue with one record of id 9, so payloads naming any other id are
// unknown. Doubled braces print as one: the five after the value's number close the placeholder,
// then the item, then the record.
void Catalogue(int context, int modifier, int parameter, float value) {
    GameData::consumableInfos = std::make_unique<std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>>();
    GameData::consumableInfos->emplace_back(
        9, std::make_shared<ConsumableInfo>(Json::parse(fmt::format(
               R"({{"id": 9, "name": "gun", "item": {{"enabled": true, "context": {0}, "modifier": {1},
                    "parameter": {2}, "value": {3}}}}})",
               context, modifier, parameter, value))));
}

class BattleItemTest : public kr_test::VehicleTest {
protected:
    // Does by hand what a network spawn does. The payload has to be in the view before
    // OnNetInstantiate, which reads it from there. The verdict goes to `made`, and the item is
    // returned even when it was refused, so check `made` first.
    template <class T>
    T* Item(net::ObjectArray payload) {
        auto* item = engine::GameObject::Create("Item")->AddComponent<T>();
        item->NetView().ViewId = 100077;
        item->NetView().OwnerActorNr = 1;
        item->NetView().InstantiationData = std::move(payload);
        made = item->OnNetInstantiate(net::MessageInfo{0, 12.5, &item->NetView()});
        return item;
    }
    bool made = false;
};

TEST_F(BattleItemTest, PowerFromTheRecordAndTheContextVehicle) {
    kr_test::TestVehicle* owner = Spawn(1);
    owner->data->maxArmor = 200;
    kr_test::TestVehicle* target = Spawn(2);
    target->data->attack = 200;
    struct Row {
        int context, modifier, parameter;  // Owner 1, Target 2; Sum 0, Product 1, Fixed 2; Armor 1, Damage 3
        float value;
        bool withTarget;
        std::int32_t power;
    };
    // A fixed value is cut towards zero: 12.9 gives 12 and -3.7 gives -3. A target's context
    // without a target gives 0, and so does a product with context 0, which names no vehicle.
    // Otherwise the vehicle's own parameter is the base: the target's damage 200 * 1.5 = 300, and
    // the owner's armour 200 - 50 = 150.
    const Row rows[] = {
        {0, 2, 0, 12.9f, false, 12},  {0, 2, 0, -3.7f, false, -3},  {2, 0, 3, 5.0f, false, 0},
        {0, 1, 3, 1.5f, true, 0},     {2, 1, 3, 1.5f, true, 300},   {1, 0, 1, -50.0f, false, 150},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(&row - rows);
        // The record must be in place before the item is made, since the item looks it up during
        // its set-up.
        Catalogue(row.context, row.modifier, row.parameter, row.value);
        auto* item = Item<BattleItem>(InstantiationDataConsumable::Create(1, 9)->GetObjectArray());
        ASSERT_TRUE(made);
        EXPECT_EQ(item->Owner(), owner);
        EXPECT_DOUBLE_EQ(item->InstantiationTime(), 12.5);
        EXPECT_EQ(item->CalcPower(row.withTarget ? target : nullptr), row.power);
    }
}

TEST_F(BattleItemTest, AnUnknownConsumableIsRefusedAndItsCopyGoes) {
    Catalogue(0, 2, 0, 1.0f);
    Spawn(1);
    // Held by a Ref, which turns false once the object is destroyed. A raw pointer could not be
    // tested after the frame that removes the refused copy.
    const engine::Ref<BattleItem> item = Item<BattleItem>(InstantiationDataConsumable::Create(1, 99)->GetObjectArray());
    EXPECT_FALSE(made);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "consumable 99 is not in the catalogue"));
    runtime.RunFrames(1, 0.02f);
    EXPECT_FALSE(item);
    // Text where the payload's numbers belong is refused in the same way as an unknown id.
    Item<BattleItem>(net::ObjectArray{std::string("nine")});
    EXPECT_FALSE(made) << "a payload that does not read";
}

TEST_F(BattleItemTest, AMissingOwnerIsLoggedAndTheItemsOwnSetUpSkipped) {
    Catalogue(0, 2, 0, 1.0f);
    // Consumable 9 is known and player 5 has no vehicle, so the owner is the one thing missing.
    // The logged name "gun" shows that the record had been found by then.
    BattleItem* item = Item<BattleItem>(InstantiationDataConsumable::Create(5, 9)->GetObjectArray());
    EXPECT_FALSE(made);
    EXPECT_EQ(item->Owner(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[BattleItem] Can't find owner '5' for Item, gun"));
}

TEST_F(BattleItemTest, AnAimedItemKnowsItsTargetWhenThisClientHasIt) {
    Catalogue(0, 2, 0, 1.0f);
    Spawn(1);
    kr_test::TestVehicle* target = Spawn(2);
    // The payload names owner 1, consumable 9, target 2 and the aim point in the target's own
    // space, which must come through unchanged.
    auto* aimed = Item<SuperWeapon>(InstantiationDataSuperWeapon::Create(1, 9, 2, {0, 1, 2})->GetObjectArray());
    ASSERT_TRUE(made);
    EXPECT_EQ(aimed->Target(), target);
    EXPECT_EQ(aimed->AimPointLocalToTarget(), (engine::Vector3{0, 1, 2}));
    // No vehicle 7 was spawned. Unlike a missing owner, a missing target does not refuse the item:
    // it is set up with a null target, which its user has to allow for.
    auto* gone = Item<ConsumableWeapon>(InstantiationDataConsumableWeapon::Create(1, 9, 7, {})->GetObjectArray());
    EXPECT_TRUE(made);
    EXPECT_EQ(gone->Target(), nullptr) << "left the room before the item came";
}

}  // namespace
