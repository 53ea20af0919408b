/*
 * Covers two kinds of catalogue record: modules, with their prices per level and enum keys, and
 * non-consumables, with their logged faults and the reload time taken from their list. Module
 * tests use the records already loaded into GameCatalogues, and build one directly from the
 * document where the messages of its parsing matter. The price of the next upgrade also depends on
 * the vehicle the player owns, which a test sets through Own.
 */
#include <gtest/gtest.h>

#include "src/data/game_catalogues.h"
#include "src/data/records/module_data.h"
#include "src/data/records/non_consumable_info.h"
#include "tests/data/records/catalogue_fixture.h"

namespace {

using Parameter = VehicleInfo::VehicleParameter;

class ModuleDataTest : public kr_test::CatalogueTest {
protected:
    static const ModuleData& Module(ModuleType type) { return *GameCatalogues::moduleInfos->at(type); }
    static const Json& Modules() { return Document()["modules"]; }
};

TEST_F(ModuleDataTest, PricesPerLevelAreRatioProductsCutTowardZero) {
    struct Case {
        ModuleType type;
        int level;
        int price;
    };
    // Levels count from 1. Level 0 and a level past the last, such as Armor 4, give a price of
    // zero silver instead of failing. Engine level 2 is zero for another reason: its entry in the
    // price list is itself 0.
    for (const Case c : {Case{ModuleType::Armor, 1, 150}, {ModuleType::Armor, 2, 300}, {ModuleType::Armor, 3, 600},
                         {ModuleType::Armor, 4, 0}, {ModuleType::Armor, 0, 0}, {ModuleType::Cannon, 1, 33},
                         {ModuleType::Engine, 2, 0}}) {
        EXPECT_EQ(Module(c.type).GetPrice(c.level), ProfileInfo::Price::Silver(c.price))
            << EnumNames::Name(c.type) << " level " << c.level;
    }
}

TEST_F(ModuleDataTest, NextUpgradeFollowsTheInstalledVehicle) {
    // With no vehicle owned the next level is 1, priced 150. Once Armor 1 is installed the same
    // call answers with level 2, 300, so the result follows the player's state and isn't fixed at
    // load.
    EXPECT_EQ(Module(ModuleType::Armor).GetPriceForNextUpgrade(), ProfileInfo::Price::Silver(150));
    Own(7, Json::parse(R"({"tankId": 7, "moduleLevels": {"Armor": 1}})"));
    EXPECT_EQ(Module(ModuleType::Armor).GetPriceForNextUpgrade(), ProfileInfo::Price::Silver(300));
}

TEST_F(ModuleDataTest, EnumKeysTakeNamesInAnyCaseAndLogTheRest) {
    const ModuleData& armor = Module(ModuleType::Armor);
    EXPECT_EQ(armor.Type(), ShopItemType::Module);
    EXPECT_EQ(armor.primaryParameter, Parameter::Armor);
    EXPECT_EQ(armor.secondaryParameter, Parameter::Speed);
    log.Clear();
    // Built again from the document, because the messages of the fixture's own load were just
    // cleared.
    const ModuleData tracks{JsonPrefs(&Modules()["tracksInfo"])};
    // A value that can't be read becomes None and construction goes on, so each of the three bad
    // keys gets its own error.
    EXPECT_EQ(tracks.type, ModuleType::None);
    EXPECT_EQ(tracks.primaryParameter, Parameter::None);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't parse value 5 to enum of type ModuleType"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't parse value Wings to enum of type VehicleParameter"));
    // The two spaces belong to the message: the empty text was printed between them.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't parse value  to enum of type VehicleParameter"));
    EXPECT_EQ(Module(ModuleType::Engine).prices, (std::vector<float>{50.0f, 0.0f}));
}

TEST_F(ModuleDataTest, NonConsumableLogsEveryMissingKeyThenTheId) {
    log.Clear();
    const NonConsumableInfo missile(Element("nonConsumables", 0));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(missile.prefabName, "Rocket");
    EXPECT_FLOAT_EQ(missile.captureTime, 2.5f);
    const NonConsumableInfo turn(Element("nonConsumables", 1));
    // A missing captureTime leaves -1, and it costs two errors: one for the key and one naming the
    // record's id.
    EXPECT_EQ(turn.captureTime, -1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Dictionary parsing error. No value with key 'captureTime'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Hangar NON Consumable parsing errors!!! nonConsumable id = 4"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(ModuleDataTest, TurnBackReloadComesFromTheAirTurnElement) {
    EXPECT_EQ(NonConsumableInfo::FromList(Document()["nonConsumables"]).turnBackReloadTime, 8);
    // The value comes from one particular element, not from whichever has a reloadTime: neither 3
    // nor 4 is taken, and the result stays 0.
    EXPECT_EQ(NonConsumableInfo::FromList(Json::parse(R"([{"reloadTime": 3}, {"name": "x", "reloadTime": 4}])"))
                  .turnBackReloadTime,
              0);
}

}  // namespace
