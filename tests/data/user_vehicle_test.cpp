/*
 * Checks how UserVehicle combines a vehicle's base values with its module levels, camouflage and
 * decal. The fixture fills the static catalogues with small records, Upgrades() builds the owned
 * state, and a test compares the resulting parameters with sums worked out by hand. Catalogues
 * must be filled before Upgrades() or a UserVehicle is made, as both look records up there.
 */
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/core/json_prefs.h"
#include "src/data/game_catalogues.h"
#include "src/data/game_data.h"
#include "src/data/user_vehicle.h"
#include "src/data/records/decal_data.h"
#include "src/data/records/module_data.h"
#include "src/data/records/pattern_data.h"
#include "tests/testing/engine_fixture.h"

namespace {

using Parameter = VehicleInfo::VehicleParameter;

// Builds a record from literal JSON. JsonPrefs gets the address of a local, so the record has to
// read what it needs while it is being constructed.
template <class Record>
std::shared_ptr<Record> Make(const char* json) {
    const Json parsed = Json::parse(json);
    return std::make_shared<Record>(JsonPrefs(&parsed));
}

// Vehicle 7: base armour 100 and speed 10; armour modules (Armor and Speed) of three steps, step 2
// adding 15 armour; an engine module of one step; camouflage 5 (+10 % armour), decal 11 (+20 %
// armour, +50 % speed).
class UserVehicleTest : public kr_test::EngineTest {
protected:
    UserVehicleTest() {
        engine::GameObject::Create("GameData")->AddComponent<GameData>();
        GameData::SetCurrentTimeStamp(1000.0);
        GameCatalogues::vehicleInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<VehicleInfo>>>();
        (*GameCatalogues::vehicleInfos)[7] = Make<VehicleInfo>(
            R"({"id": 7, "tankName": "Bison", "baseArmor": 100, "baseSpeed": 10, "baseDamage": 20,
                "armorUpgrades": [{"primaryGain": 5, "secondaryGain": 1}, {"primaryGain": 15, "secondaryGain": 2},
                                  {"primaryGain": 30, "secondaryGain": 3}],
                "engineUpgrades": [{"primaryGain": 4}]})");
        GameCatalogues::moduleInfos = std::make_unique<std::map<ModuleType, std::shared_ptr<ModuleData>>>();
        (*GameCatalogues::moduleInfos)[ModuleType::Armor] =
            Make<ModuleData>(R"({"type": "Armor", "primaryParameter": "Armor", "secondaryParameter": "Speed"})");
        (*GameCatalogues::moduleInfos)[ModuleType::Engine] =
            Make<ModuleData>(R"({"type": "Engine", "primaryParameter": "Speed", "secondaryParameter": "None"})");
        GameCatalogues::patternInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<PatternData>>>();
        (*GameCatalogues::patternInfos)[5] = Make<PatternData>(R"({"id": 5, "lifetime": 1, "armorGain": 0.1})");
        GameCatalogues::decalInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<DecalData>>>();
        (*GameCatalogues::decalInfos)[11] =
            Make<DecalData>(R"({"id": 11, "lifetime": 1, "armorGain": 0.2, "speedGain": 0.5})");
    }
    // The catalogues are static, so they are dropped here to keep these records from reaching the
    // next test.
    ~UserVehicleTest() override {
        GameCatalogues::vehicleInfos.reset();
        GameCatalogues::moduleInfos.reset();
        GameCatalogues::patternInfos.reset();
        GameCatalogues::decalInfos.reset();
    }

    // Armour module at `armor`, engine at `engine`, camouflage 5 and decal 11 owned and installed.
    static std::shared_ptr<VehicleUpgrades> Upgrades(int armor, int engine, int camouflage = 5, int decal = 11) {
        auto upgrades = std::make_shared<VehicleUpgrades>(
            7, 0, VehicleUpgrades::LevelMap{{ModuleType::Armor, armor}, {ModuleType::Engine, engine}}, ModuleType::None,
            0.0, camouflage, decal);
        // Both items are owned whatever the arguments say. Passing 0 for `camouflage` or `decal`
        // therefore means owned but not installed, which must add nothing.
        upgrades->OwnedCamouflages()[5] = GameCatalogues::patternInfos->at(5)->ToPurchased();
        upgrades->OwnedDecals()[11] = GameCatalogues::decalInfos->at(11)->ToPurchased();
        return upgrades;
    }
};

TEST_F(UserVehicleTest, ModulesAddAbsoluteGainsAndBodykitsShareOfTheBase) {
    const UserVehicle vehicle(7, Upgrades(2, 0, 5, 0));
    // Base 100, plus 15 from armour step 2, plus 10 % of the base from the camouflage: 125. The
    // next two lines split that sum, the first flag alone bringing the 15 and the last flag alone
    // the 10.
    EXPECT_FLOAT_EQ(vehicle.Armor(), 125.0f);
    EXPECT_FLOAT_EQ(vehicle.GetRealParameters(true, false, false).at(Parameter::Armor), 115.0f);
    EXPECT_FLOAT_EQ(vehicle.GetRealParameters(false, false, true).at(Parameter::Armor), 110.0f);
    // The armour module's secondary gain lands on speed: 10 + 2.
    EXPECT_FLOAT_EQ(vehicle.Speed(), 12.0f);
    EXPECT_FLOAT_EQ(vehicle.Damage(), 20.0f);
    // Camouflage and decal stack on the base value, not on the value with modules.
    const UserVehicle both(7, Upgrades(2, 1));
    // The sum is 145; if the shares were taken from the value with modules, 115 * 1.3 would give
    // 149.5.
    EXPECT_FLOAT_EQ(both.Armor(), 100.0f + 15.0f + 10.0f + 20.0f);
    EXPECT_FLOAT_EQ(both.Speed(), 10.0f + 2.0f + 4.0f + 5.0f);
}

// Armour has three steps, so level 5 falls back to the third: 100 + 30. The log is cleared first,
// so the count of one covers the construction and the read of the armour together.
TEST_F(UserVehicleTest, LevelPastTheStepsIsLoggedOnceAndTakesTheLast) {
    log.Clear();
    const UserVehicle vehicle(7, Upgrades(5, 0, 0, 0));
    EXPECT_FLOAT_EQ(vehicle.Armor(), 130.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bison moduleUpgrades[Armor].Count 3 is less than 5"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// Level n uses step n - 1, as level 2 gives the second step's 15, so level 0 has no step to use.
// Applying it in either direction has to leave the map as it was.
TEST_F(UserVehicleTest, LevelZeroAddsAndRemovesNothing) {
    const UserVehicle vehicle(7, Upgrades(0, 0, 0, 0));
    auto parameters = vehicle.parameters;
    vehicle.ApplyModule(parameters, ModuleType::Armor, 0, true);
    vehicle.ApplyModule(parameters, ModuleType::Armor, 0, false);
    EXPECT_EQ(parameters, vehicle.parameters);
    EXPECT_FLOAT_EQ(vehicle.Armor(), 100.0f);
}

TEST_F(UserVehicleTest, ModulePreviewLeavesOutCamouflageAndDecal) {
    const UserVehicle vehicle(7, Upgrades(2, 1));
    const auto current = vehicle.GetParameters(ModuleType::Armor, 2);
    EXPECT_EQ(current, vehicle.GetRealParameters(true, true, false));
    // The previewed level takes the place of the installed one: armour is 100 + 30, not 100 + 15 +
    // 30, and speed gets step 3's gain of 3 instead of 2. The engine's 4 stays in.
    const auto next = vehicle.GetParameters(ModuleType::Armor, 3);
    EXPECT_FLOAT_EQ(next.at(Parameter::Armor), 130.0f);
    EXPECT_FLOAT_EQ(next.at(Parameter::Speed), 10.0f + 3.0f + 4.0f);
}

TEST_F(UserVehicleTest, BodykitPreviewReplacesTheInstalledOne) {
    const UserVehicle vehicle(7, Upgrades(0, 0));
    // The vehicle already has 100 + 10 + 20 = 130. Previewing the decal it wears must not count
    // the 20 twice.
    EXPECT_FLOAT_EQ(vehicle.GetParametersWithBodykit(11, ShopItemType::Decal).at(Parameter::Armor), 130.0f);
    // Pattern 99 is not in the catalogue: the installed camouflage's 10 is taken off and nothing
    // replaces it, leaving 100 + 20.
    EXPECT_FLOAT_EQ(vehicle.GetParametersWithBodykit(99, ShopItemType::Pattern).at(Parameter::Armor), 120.0f);
    // An item type that is no bodykit changes nothing, even though id 5 exists as a camouflage.
    EXPECT_FLOAT_EQ(vehicle.GetParametersWithBodykit(5, ShopItemType::Vehicle).at(Parameter::Armor), 130.0f);
}

TEST_F(UserVehicleTest, InstalledButUnownedCamouflageDoesNotCount) {
    auto upgrades = Upgrades(0, 0, 5, 0);
    // Camouflage 5 is still installed but no longer owned, so its 10 % is withheld and the armour
    // is the bare 100.
    upgrades->OwnedCamouflages().clear();
    const UserVehicle vehicle(7, upgrades);
    EXPECT_FLOAT_EQ(vehicle.Armor(), 100.0f);
}

TEST_F(UserVehicleTest, FreshStateAndEqualityById) {
    // Null upgrades are replaced by a fresh state for the same vehicle, with modules at level 0.
    const UserVehicle fresh(7, nullptr);
    ASSERT_TRUE(fresh.Upgrades());
    EXPECT_EQ(fresh.Upgrades()->vehicleId, 7);
    EXPECT_EQ(fresh.GetModuleLevel(ModuleType::Armor), 0);
    EXPECT_FLOAT_EQ(fresh.Armor(), 100.0f);
    // Equality looks at the id: armour level 3 and engine level 1 against none still compare
    // equal.
    EXPECT_TRUE(fresh == UserVehicle(7, Upgrades(3, 1)));
    log.Clear();
    // An id without a record gives a usable object with an empty parameter map and a logged error,
    // so a caller has to expect missing keys.
    const UserVehicle unknown(99, nullptr);
    EXPECT_TRUE(unknown.parameters.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No vehicle record for parameters: 99"));
    EXPECT_FALSE(fresh == unknown);
}

}  // namespace
