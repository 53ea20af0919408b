/*
 * Covers the state of an owned vehicle: module levels, the module on its way, and the camouflages
 * and decals bought for it. The state is read from JSON with FromDictionary and written with
 * ToDictionary, and the tests check that the two agree, down to the text. Highest levels come from
 * the vehicle records in GameCatalogues and delivery lengths from moduleInventionTimes, while
 * waiting and expiry are measured on the GameData clock.
 */
#include <gtest/gtest.h>

#include "platform/engine/json_text.h"
#include "src/data/game_catalogues.h"
#include "src/data/records/pattern_data.h"
#include "src/data/records/vehicle_upgrades.h"
#include "tests/data/records/catalogue_fixture.h"

namespace {

class VehicleUpgradesTest : public kr_test::CatalogueTest {
protected:
    // The list is static and is filled by the delivery test, so it is emptied after each test.
    ~VehicleUpgradesTest() override { GameCatalogues::moduleInventionTimes.clear(); }

    static std::shared_ptr<VehicleUpgrades> Read(const std::string& json) {
        const auto parsed = JsonText::Parse(json);
        // Text that doesn't parse is handed on as a null pointer, so FromDictionary also has to
        // cope with null.
        return VehicleUpgrades::FromDictionary(parsed ? &*parsed : nullptr);
    }
};

// Key order, the order of the modules and the ".0" of whole doubles are all part of the expected
// text. Decal 11 is owned but not installed, hence decalId 0.
constexpr const char* kState =
    R"({"tankId":7,"awaitedModule":"Engine","moduleReadyTime":1000123.5,"camouflageId":5,"decalId":0,)"
    R"("battlesCount":12,"ownedCamouflages":[{"id":5,"lifetime":24.0,"deathTime":1086400.25}],)"
    R"("ownedDecals":[{"id":11,"lifetime":2.0,"deathTime":1007200.0}],)"
    R"("moduleLevels":{"Cannon":1,"Reloader":0,"Armor":2,"Engine":0,"Tracks":0}})";

TEST_F(VehicleUpgradesTest, JsonRoundTripIsByteStable) {
    const auto upgrades = Read(kState);
    EXPECT_EQ(JsonText::Write(upgrades->ToDictionary()), kState);
    EXPECT_EQ(upgrades->GetModuleLevel(ModuleType::Armor), 2);
    EXPECT_EQ(upgrades->battlesCount, 12);
    EXPECT_EQ(upgrades->OwnedDecals().at(11)->Deathtime(), 1007200.0);
}

TEST_F(VehicleUpgradesTest, InstalledButUnownedItemsAreWrittenAsZero) {
    // Neither id appears in an owned list, so both are dropped to 0 on reading. The reduced state
    // is stable: written and read again, it stays 0.
    const auto upgrades = Read(R"({"tankId":7,"camouflageId":9,"decalId":11})");
    EXPECT_EQ(upgrades->CamouflageId(), 0);
    EXPECT_EQ(upgrades->DecalId(), 0);
    const Json written = upgrades->ToDictionary();
    EXPECT_EQ(written["camouflageId"], 0);
    EXPECT_EQ(written["decalId"], 0);
    EXPECT_EQ(Read(JsonText::Write(written))->CamouflageId(), 0);
}

TEST_F(VehicleUpgradesTest, AwaitedModuleTakesExactNamesOrMemberNumbers) {
    // This key is stricter about names than the module levels are: "engine" fails on its case. The
    // number 4 works as a number or as text, but 9 is no member, and a comma-separated list isn't
    // combined.
    const std::pair<const char*, ModuleType> cases[] = {
        {R"("Engine")", ModuleType::Engine}, {R"("engine")", ModuleType::None}, {R"("")", ModuleType::None},
        {R"("4")", ModuleType::Engine},      {"4", ModuleType::Engine},         {R"("9")", ModuleType::None},
        {R"("Cannon,Armor")", ModuleType::None}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Read(std::string(R"({"awaitedModule":)") + text + "}")->awaitedModule, expected) << text;
    }
    EXPECT_EQ(Read("{}")->awaitedModule, ModuleType::None);
}

TEST_F(VehicleUpgradesTest, ModuleLevelsSkipWhatDoesNotRead) {
    // Entries are judged one by one: "cannon" is accepted in any case, while an unknown name or a
    // level that is no number costs a warning and only that entry.
    const auto upgrades = Read(R"({"moduleLevels":{"cannon":2,"Armor":1,"Wings":3,"Engine":"fast"}})");
    EXPECT_EQ(upgrades->ModuleLevels(), (VehicleUpgrades::LevelMap{{ModuleType::Cannon, 2}, {ModuleType::Armor, 1}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can't parse module level: Wings - 3"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can't parse module level: Engine - fast"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    // State without levels leaves the map empty, whereas the constructor given no levels below
    // fills in all five modules.
    EXPECT_TRUE(Read("{}")->ModuleLevels().empty());
    EXPECT_EQ(Read("null")->ModuleLevels().size(), 0u);
    const VehicleUpgrades fresh(7, 0, std::nullopt, ModuleType::None, 0.0, 0, 0);
    EXPECT_EQ(fresh.ModuleLevels().size(), 5u);
    EXPECT_EQ(fresh.GetModuleLevel(ModuleType::None), 0);
}

TEST_F(VehicleUpgradesTest, DeliveryWaitsForTheReadyTimeOnTheGameClock) {
    GameCatalogues::moduleInventionTimes = {10.0f, 20.0f};
    // Armor is at level 1, so the module on its way is the second upgrade and uses the second
    // entry of the list, 20 minutes.
    const auto upgrades = Read(R"({"tankId":7,"awaitedModule":"Armor","moduleReadyTime":1000600.0,)"
                               R"("moduleLevels":{"Armor":1}})");
    EXPECT_TRUE(upgrades->IsWaitingForAnyModule());
    EXPECT_TRUE(upgrades->IsWaitingForNeededModule(ModuleType::Armor));
    EXPECT_FALSE(upgrades->IsWaitingForNeededModule(ModuleType::Engine));
    EXPECT_EQ(upgrades->AwaitedModuleLevel(), 1);
    // The value is the share still to wait: 600 seconds left of 20 * 60 = 1200 is 0.5. It shrinks
    // as time passes.
    EXPECT_FLOAT_EQ(upgrades->AwaitedModuleDeliveryProgress(), 0.5f);
    // The ceiling carries a constant offset that moduleReadyTime itself doesn't have, so the two
    // must not be compared directly.
    EXPECT_EQ(upgrades->ModuleReadyTimeCeiling(), 1'000'600 + GameData::TIME_BUGFIX_1970_SECONDS);
    EXPECT_FALSE(upgrades->GetRemainingTimeString().empty());
    // Now 100 seconds past the ready time. The remaining seconds and the progress go negative
    // instead of stopping at 0, so callers have to ask IsWaitingForAnyModule first; only the text
    // becomes empty.
    GameData::SetCurrentTimeStamp(1'000'700.0);
    EXPECT_FALSE(upgrades->IsWaitingForAnyModule());
    EXPECT_EQ(upgrades->GetRemainingTimeString(), "");
    EXPECT_LT(upgrades->AwaitedModuleDeliveryProgress(), 0.0f);
    EXPECT_EQ(upgrades->ModuleDeliveryRemainingTimeInSecondsCeilingInt(), -100);

    // A ready time of 0 means nothing is being delivered, even with a module named, and the
    // ceiling stays 0 without the offset.
    const auto none = Read(R"({"awaitedModule":"Armor","moduleReadyTime":0})");
    EXPECT_EQ(none->ModuleReadyTimeCeiling(), 0);
    EXPECT_FALSE(none->IsWaitingForAnyModule());
}

TEST_F(VehicleUpgradesTest, MaximalLevelsFollowTheVehicleRecord) {
    const auto full = VehicleUpgrades::GetFullModuleUpgrades(7);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->GetModuleLevel(ModuleType::Armor), 3);
    EXPECT_EQ(full->GetModuleLevel(ModuleType::Cannon), 1);
    EXPECT_FALSE(full->IsAnyModuleCanBePurchasedOrDelivered());
    // Armor has reached its highest level, 3, but Cannon stands at 0 of 1, so something can still
    // be bought.
    const auto partial = Read(R"({"tankId":7,"moduleLevels":{"Armor":3,"Cannon":0}})");
    EXPECT_TRUE(partial->IsModuleUpgradedMaximally(ModuleType::Armor));
    EXPECT_TRUE(partial->IsAnyModuleCanBePurchasedOrDelivered());
    // An id without a vehicle record gives a null pointer, which callers must check.
    EXPECT_FALSE(VehicleUpgrades::GetFullModuleUpgrades(99));
}

TEST_F(VehicleUpgradesTest, InstallingAnUnownedCamouflageBuysItForItsLifetime) {
    auto upgrades = Read(R"({"tankId":7})");
    // Camouflage 5 isn't owned yet, so installing it also adds it to the owned list, expiring one
    // day, 86,400 seconds, after the present game time.
    upgrades->SetCamouflageById(5);
    EXPECT_EQ(upgrades->CamouflageId(), 5);
    EXPECT_EQ(upgrades->OwnedCamouflages().at(5)->Deathtime(), kNow + 86'400.0);
    // The very object in the owned list is returned, not a copy. The item type selects the list to
    // search, so id 5 isn't found among the decals, and a type that is no body kit gives null.
    EXPECT_EQ(upgrades->GetPurchasedBodykit(ShopItemType::Pattern, 5), upgrades->OwnedCamouflages().at(5));
    EXPECT_FALSE(upgrades->GetPurchasedBodykit(ShopItemType::Decal, 5));
    EXPECT_FALSE(upgrades->GetPurchasedBodykit(ShopItemType::Vehicle, 5));
    // Id 0 takes the camouflage off the vehicle but leaves it in the owned list.
    upgrades->SetCamouflageById(0);
    EXPECT_EQ(upgrades->CamouflageId(), 0);
    EXPECT_EQ(upgrades->OwnedCamouflages().size(), 1u);
}

}  // namespace
