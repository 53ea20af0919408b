/*
 * Checks what a vehicle record reads from JSON and what it derives on request: model and sprite
 * names, locking and localization keys. Reading happens once, in the constructor, but the names
 * depend on the current game title and the lock on the player's level and ownership, all held in
 * static state. The tests therefore change the title, the level or the owned vehicles and then ask
 * the same loaded record again.
 */
#include <gtest/gtest.h>

#include "src/data/game_catalogues.h"
#include "src/data/game_titles.h"
#include "src/data/records/vehicle_info.h"
#include "tests/data/records/catalogue_fixture.h"

namespace {

using Parameter = VehicleInfo::VehicleParameter;

class VehicleInfoTest : public kr_test::CatalogueTest {
protected:
    // The current title is static; a test that switches it would otherwise change the model names
    // seen by the next one.
    ~VehicleInfoTest() override { GameTitles::SetCurrentGame(Game::Ugrastan); }

    static const VehicleInfo& Vehicle(int id) { return *GameCatalogues::vehicleInfos->at(id); }
    static VehicleInfo Read(const char* json) {
        // The parsed JSON is local, so the returned vehicle must have read everything before this
        // function ends.
        const Json parsed = Json::parse(json);
        return VehicleInfo(JsonPrefs(&parsed));
    }
};

TEST_F(VehicleInfoTest, ReadsTheFixtureVehicle) {
    const VehicleInfo& bison = Vehicle(7);
    EXPECT_EQ(bison.Type(), ShopItemType::Vehicle);
    EXPECT_EQ(bison.Description(), "Bison");
    EXPECT_EQ(bison.vehicleGroup, 2);
    EXPECT_EQ(bison.tankType, VehicleInfo::TankType::Heavy);
    EXPECT_TRUE(bison.isIgnoringCritHits);
    const VehicleInfo::Parameters expected = {{Parameter::Armor, 100.0f}, {Parameter::Damage, 20.0f},
                                              {Parameter::RocketDamage, 40.0f}, {Parameter::Speed, 10.0f},
                                              {Parameter::RoF, 2.0f}, {Parameter::IRCMRoF, 0.5f}};
    // The whole map is compared, so an extra parameter fails the test just as a missing one does.
    EXPECT_EQ(bison.baseParams, expected);
    EXPECT_EQ(bison.moduleUpgradesMaxLevel.at(ModuleType::Armor), 3);
    // The list is indexed from 0, so [1] holds the gains of level 2.
    EXPECT_EQ(bison.moduleUpgrades.at(ModuleType::Armor)[1].primaryGain, 15.0f);
    EXPECT_EQ(bison.moduleUpgrades.at(ModuleType::Engine)[0].secondaryGain, 0.0f);
    // A module without upgrades still has an entry, with 0 as its highest level, so at() doesn't
    // throw.
    EXPECT_EQ(bison.moduleUpgradesMaxLevel.at(ModuleType::Tracks), 0);
}

TEST_F(VehicleInfoTest, MalformedVehicleTakesDefaultsSilently) {
    log.Clear();
    // Faults in a vehicle are not logged, unlike those of kits. All six parameters and the module
    // entries still exist with zero or empty values, so readers can use at() on a malformed record
    // too.
    const VehicleInfo broken(JsonPrefs(&Element("tanks", 1)));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(broken.tankType, VehicleInfo::TankType::Light);
    EXPECT_EQ(broken.baseParams.size(), 6u);
    EXPECT_EQ(broken.baseParams.at(Parameter::Armor), 0.0f);
    EXPECT_TRUE(broken.moduleUpgrades.at(ModuleType::Armor).empty());
    EXPECT_EQ(broken.moduleUpgradesMaxLevel.at(ModuleType::Armor), 0);
    EXPECT_FALSE(broken.IsHidden());
    EXPECT_FALSE(broken.Price().has_value());
}

TEST_F(VehicleInfoTest, ModelTemplateAndSpriteNames) {
    const VehicleInfo& bison = Vehicle(7);
    // The id is padded to two digits, 7 to "07", and longer ids such as 123 are left as they are.
    EXPECT_EQ(bison.PrefabName(), "07_UG");
    EXPECT_EQ(bison.PrefabNameHangar(), "07_UG_hangar");
    EXPECT_EQ(bison.PrefabNameBattle(), "07_UG_battle");
    EXPECT_EQ(bison.PrefabNameBot(), "07_UG_bot");
    EXPECT_EQ(bison.HangarShopItemSprite(), "unit_07");
    EXPECT_EQ(Read(R"({"id": 123})").PrefabName(), "123_UG");
    EXPECT_EQ(Vehicle(3).HangarShopItemSprite(), "unavailable");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(VehicleInfoTest, LegacyTitlesWarnAndLoadLegacyNames) {
    // The record was loaded before this switch, yet it answers with the new title's names, because
    // they are put together at each call.
    GameTitles::SetCurrentGame(Game::Corvell);
    const VehicleInfo& bison = Vehicle(7);
    const std::string battle = "CL_07_" + GameTitles::CurrentVehicleTypeString() + "_Bison";
    EXPECT_EQ(bison.PrefabNameBattle(), battle);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Using legacy battle vehicle prefab name! Please rename it to '07_" +
                                                            GameTitles::InterfaceShortName() + "_battle'!"));
    // Cleared so that the two warnings counted below belong to the hangar call alone; that call
    // returns the legacy battle name.
    log.Clear();
    EXPECT_EQ(bison.PrefabNameHangar(), battle);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    // The bot name under this title is the bare padded id, with neither suffix nor type.
    EXPECT_EQ(bison.PrefabNameBot(), "07");
    GameTitles::SetCurrentGame(Game::Quibbit);
    // The legacy form differs between titles: this one has no "CL_" prefix.
    EXPECT_EQ(bison.PrefabNameBattle(), "07_" + GameTitles::CurrentVehicleTypeString() + "_Bison");
}

TEST_F(VehicleInfoTest, OwnedVehicleIsNeverLocked) {
    const VehicleInfo& bison = Vehicle(7);
    ProfileInfo::level = 1;
    EXPECT_FALSE(bison.IsPurchased());
    EXPECT_TRUE(bison.LockCondition());
    // An empty state object is enough: owning the vehicle lifts the lock even though the level is
    // still 1.
    Own(7, Json::object());
    EXPECT_TRUE(bison.IsPurchased());
    EXPECT_FALSE(bison.LockCondition());
}

TEST_F(VehicleInfoTest, TankTypeNamesInAnyCaseOnly) {
    EXPECT_EQ(Read(R"({"tankType": "KILLER"})").tankType, VehicleInfo::TankType::Killer);
    // Digits are not taken as an enum number here, so "2" falls back to Light.
    EXPECT_EQ(Read(R"({"tankType": "2"})").tankType, VehicleInfo::TankType::Light);
}

TEST_F(VehicleInfoTest, ParameterLocalizationKeys) {
    const std::pair<Parameter, const char*> cases[] = {
        {Parameter::Armor, "ForArmorGain"}, {Parameter::Damage, "ForDamageGain"},  {Parameter::Speed, "ForSpeedGain"},
        {Parameter::RoF, "ForROFGain"},     {Parameter::IRCMRoF, "ForROFGain"},    {Parameter::RocketDamage, "ForDamageGain"},
        {Parameter::None, ""},              {Parameter::Count, ""}};
    // Several parameters share a text: both rates of fire use one key and both damages another.
    // None and Count have no text and give an empty key.
    for (const auto& [parameter, key] : cases) EXPECT_EQ(VehicleInfo::GetParameterLocKey(parameter), key);
}

}  // namespace
