// Effects in force on a vehicle: prolonged, joined, replaced, permanent, expired by the owner;
// regeneration once a second. The battle controller of the fixture fixes them (1100) and takes
// them away (203).
#include <vector>

#include <gtest/gtest.h>

#include "platform/net/network.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_info_ie.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/vehicle_effect.h"
#include "src/weapons/vehicle_weapons_link.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

using kr_test::TestVehicle;
using Type = VehicleEffect::ParameterType;
using Mod = VehicleEffect::ModifierType;

// The effects panel's cells, as the vehicle asks for them.
class PanelCells : public VehicleWeaponsLink {
public:
    // Keeps the ids of the cells now shown, so a test can tell a cell left alone from one added
    // twice.
    void AddCell(std::int32_t uiId, const std::string&) override { cells.push_back(uiId); }
    void RemoveCell(std::int32_t uiId) override { std::erase(cells, uiId); }
    std::vector<std::int32_t> cells;
};

// Builds an additive effect: Speed 2 on a base of 5 gives 7. The consumable id matters for the
// Consumable source, where it decides the group and the cell.
VehicleEffect Effect(Type type, float value, float duration, BonusType source, std::int32_t consumableId = 0) {
    return VehicleEffect(0, type, Mod::Sum, value, static_cast<float>(duration), 0.0, source, IEIcon::None, consumableId);
}

// The vehicle starts from a speed of 5 and an attack of 20, and the expected numbers in the tests
// are these plus the effects in force.
class VehicleEffectsTest : public kr_test::VehicleTest {
protected:
    void SetUp() override {
        // The panel is installed before any effect is applied, because the vehicle asks for its
        // cells through this link. TearDown clears it again, as the panel is a member of the
        // fixture.
        UpwardLink<VehicleWeaponServices>::Install(&panel);
        Join(false);
        mine = Spawn(net::Network::LocalPlayer().ActorNumber);
        battle->myPlayerId = mine->data->playerId;
        battle->myVehicle = mine;
        mine->m_isInitialized = true;
        mine->data->speed = 5.0f;
        mine->data->attack = 20;
        mine->data->takenDamageRatio = 1.0f;
        mine->Subscriptions();
    }
    void TearDown() override {
        UpwardLink<VehicleWeaponServices>::Install(nullptr);
        VehicleTest::TearDown();
    }
    // Shifts the fixture's clock by the difference, so that the network time becomes exactly the
    // value asked for. Effect ends are counted in that time.
    void SetNetTime(double time) { now += time - net::Network::Time(); }

    kr_test::VehicleLinksFake links;
    PanelCells panel;
    TestVehicle* mine = nullptr;
    TestVehicle* copy = nullptr;
};

TEST_F(VehicleEffectsTest, TheSameBonusAgainProlongsInsteadOfStacking) {
    SetNetTime(100.0);
    mine->ApplyEffect(Effect(Type::Speed, 2.0f, 10.0f, BonusType::Boost));
    EXPECT_FLOAT_EQ(mine->MaxSpeedPure(), 7.0f);
    EXPECT_EQ(panel.cells, std::vector<std::int32_t>{4});
    SetNetTime(105.0);
    // The repeat comes at 105 and lasts 10, so the end moves from 110 to 115. The remaining 5
    // seconds are not added, and the speed stays at 7, not 9.
    mine->ApplyEffect(Effect(Type::Speed, 2.0f, 10.0f, BonusType::Boost));
    EXPECT_FLOAT_EQ(mine->MaxSpeedPure(), 7.0f);
    ASSERT_EQ(mine->Effects().size(), 1u);
    EXPECT_DOUBLE_EQ(mine->Effects().begin()->second->EndTime(), 115.0);
    EXPECT_EQ(panel.cells, std::vector<std::int32_t>{4});
}

TEST_F(VehicleEffectsTest, AConsumablesSecondStatisticJoinsItsGroupAndMovesItsEnd) {
    SetNetTime(100.0);
    mine->ApplyEffect(Effect(Type::Speed, 2.0f, 10.0f, BonusType::Consumable, 5));
    SetNetTime(102.0);
    mine->ApplyEffect(Effect(Type::Attack, 10.0f, 10.0f, BonusType::Consumable, 5));
    EXPECT_FLOAT_EQ(mine->MaxSpeedPure(), 7.0f);
    EXPECT_EQ(mine->Attack(), 30);
    // The attack joined at 102, so the group ends at 112. The speed effect, which would have ended
    // at 110, is moved along with it.
    for (const auto& [id, effect] : mine->Effects()) EXPECT_DOUBLE_EQ(effect->EndTime(), 112.0);
    // Two effects of consumable 5 share one cell, numbered 1005.
    EXPECT_EQ(panel.cells, std::vector<std::int32_t>{1005});
}

TEST_F(VehicleEffectsTest, TheSameStatisticFromAnotherSourceReplacesTheWholeGroup) {
    SetNetTime(100.0);
    mine->ApplyEffect(Effect(Type::Speed, 2.0f, 10.0f, BonusType::Consumable, 5));
    mine->ApplyEffect(Effect(Type::Attack, 10.0f, 10.0f, BonusType::Consumable, 5));
    // The boost touches only the speed, but the consumable's attack goes too because both belong
    // to one group. That leaves 5 + 1 = 6 for speed and the bare 20 for attack.
    mine->ApplyEffect(Effect(Type::Speed, 1.0f, 10.0f, BonusType::Boost));
    EXPECT_FLOAT_EQ(mine->MaxSpeedPure(), 6.0f);
    EXPECT_EQ(mine->Attack(), 20);
    EXPECT_EQ(mine->Effects().size(), 1u);
    EXPECT_EQ(panel.cells, std::vector<std::int32_t>{4});
}

TEST_F(VehicleEffectsTest, AnEffectWithoutDurationChangesTheStatisticForGood) {
    // With a duration of 0 the value is added to the statistic itself. Nothing is kept in the
    // list, so nothing can expire and no cell appears.
    mine->ApplyEffect(Effect(Type::Attack, 5.0f, 0.0f, BonusType::Attack));
    EXPECT_EQ(mine->Attack(), 25);
    EXPECT_TRUE(mine->Effects().empty());
    EXPECT_TRUE(panel.cells.empty());
    mine->TakeEffectAway(12345);  // not in force: nothing
    EXPECT_EQ(mine->Attack(), 25);
}

TEST_F(VehicleEffectsTest, TheOwnerExpiresEffectsCopiesWaitForIt) {
    copy = Spawn(peer->Actor(), 0, "", peer->Actor());
    copy->m_isInitialized = true;
    copy->data->speed = 5.0f;
    net::Network::RegisterView(copy->NetView());
    net::Network::RegisterView(mine->NetView());
    SetNetTime(100.0);
    mine->ApplyEffect(Effect(Type::Speed, 2.0f, 1.0f, BonusType::Boost));
    // The copy is given the effect directly through FixateEffect, as it does not decide on effects
    // itself.
    copy->FixateEffect(std::make_shared<VehicleEffect>(Effect(Type::Speed, 2.0f, 1.0f, BonusType::Boost)));
    mine->SetIsAvailable(false);
    // The effect ended at 101, so at 102 it is overdue, and only the owner's being unavailable
    // still keeps it.
    SetNetTime(102.0);
    Frames(2);
    EXPECT_FLOAT_EQ(mine->MaxSpeedPure(), 7.0f) << "the owner's upkeep waits while it is dead";
    mine->SetIsAvailable(true);
    Frames(1);
    EXPECT_FLOAT_EQ(mine->MaxSpeedPure(), 5.0f);
    EXPECT_TRUE(mine->Effects().empty());
    EXPECT_FLOAT_EQ(copy->MaxSpeedPure(), 7.0f) << "a copy never expires by its own clock";
}

TEST_F(VehicleEffectsTest, TheOwnersExplosionCancelsEverythingAndReloads) {
    mine->weapons.clear();
    SetNetTime(100.0);
    mine->ApplyEffect(Effect(Type::Speed, 2.0f, 10.0f, BonusType::Boost));
    mine->ApplyEffect(Effect(Type::Attack, 5.0f, 10.0f, BonusType::Attack));
    // Both effects have most of their 10 seconds left, so their removal comes from the explosion
    // and not from the clock.
    mine->Explode();
    EXPECT_TRUE(mine->Effects().empty());
    EXPECT_FLOAT_EQ(mine->MaxSpeedPure(), 5.0f);
    EXPECT_EQ(mine->Attack(), 20);
}

TEST_F(VehicleEffectsTest, RegenerationHealsOnceASecondUntilFull) {
    int heals = 0;
    // Regeneration works through the damage event, so counting these events counts its steps.
    Dispatcher::Subscribe(EventId::TankTakesDamage, Dispatcher::EventSubscribeHandler([&](EventId, EventInfo*) { ++heals; }), 3);
    mine->SetRegeneration(10);
    Frames(30);
    EXPECT_EQ(heals, 0) << "full armour: nothing sent";
    mine->SetArmor(75);
    mine->SetRegeneration(10);
    EXPECT_EQ(mine->Armor(), 85);  // the first step runs at once
    // Ten frames bring one step: 85 becomes 95. The next would give 105 and is cut to 100.
    Frames(10);
    EXPECT_EQ(mine->Armor(), 95);
    Frames(20);
    EXPECT_EQ(mine->Armor(), 100);
    // Once the armour is full the steps stop sending as well, so the count has to stay where it
    // is.
    const int sent = heals;
    Frames(20);
    EXPECT_EQ(heals, sent);
    mine->SetArmor(50);
    // A rate of 0 ends the regeneration: the armour stays at 50 although it is far from full.
    mine->SetRegeneration(0);
    Frames(20);
    EXPECT_EQ(mine->Armor(), 50);
}

}  // namespace
