/*
 * Feeds edited copies of the options fixture to GameData's catalogue loaders and checks the static
 * tables they fill. A test changes the document, calls LoadAll, and then looks at the tables, the
 * log or the exception. A list that is missing or is no array is mostly logged and leaves the
 * previous table in place, while a repeated consumable, kit or non-consumable id throws. The later
 * tests cover special countries, the choice of maps and the shop's item lists.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "src/core/json_prefs.h"
#include "src/data/map_info.h"
#include "src/data/options_sections.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/consumable_kit_info.h"
#include "src/data/records/module_data.h"
#include "src/data/records/non_consumable_info.h"
#include "src/data/records/pattern_data.h"
#include "src/data/records/vehicle_info.h"
#include "tests/data/support/options_fixture.h"

namespace {

using engine::LogLevel;

class GameDataCataloguesTest : public kr_test::OptionsTest {
protected:
    Json& Tanks() { return document["TanksData"]; }
    // Calls the loaders one after another without the rest of the options load. A loader that
    // throws keeps those after it from running, so a bad consumables list leaves kits and
    // non-consumables untouched.
    void LoadAll() {
        const JsonPrefs options(&document);
        const Json& storage = document["TanksData"];
        data->LoadVehicleInfos(storage, options);
        data->LoadModuleInfos(storage);
        data->LoadPatternInfos(storage, options);
        data->LoadDecalInfos(storage, options);
        data->LoadConsumableInfos(storage);
        data->LoadConsumableKitInfos(storage, options);
        data->LoadNonConsumableInfos(storage);
    }
    // Gives the ids in shop order, so that a test can compare the whole order at once.
    static std::vector<int> ShopOrder() {
        std::vector<int> ids;
        for (const auto& info : GameData::vehiclesSortedByPosition) ids.push_back(info->Id());
        return ids;
    }
};

TEST_F(GameDataCataloguesTest, VehiclesAreReplacedByIdAndSortedStably) {
    // Id 10 comes twice, and the later record replaces the earlier one, hence the name Second.
    // Sorting by position puts 11 (position 1) first; 10 and 12 share position 3 and keep their
    // order, which an unstable sort would not promise.
    Tanks()["tanks"] = Json::parse(R"([{"id": 10, "position": 3}, {"id": 11, "position": 1},
        {"id": 12, "position": 3}, {"id": 10, "position": 3, "tankName": "Second"}])");
    LoadAll();
    EXPECT_EQ(ShopOrder(), (std::vector<int>{11, 10, 12}));
    EXPECT_EQ(GameData::vehicleInfos->at(10)->vehicleName, "Second");

    // An empty array is a valid list and clears the catalogue, unlike a missing list, which keeps
    // it.
    Tanks()["tanks"] = Json::array();
    LoadAll();
    EXPECT_TRUE(GameData::vehicleInfos->empty());
    EXPECT_TRUE(GameData::vehiclesSortedByPosition.empty());
}

TEST_F(GameDataCataloguesTest, MissingOrMalformedListsAreLoggedAndKeepTheCatalogue) {
    LoadAll();
    // Keeps the table's address: finding the same one later shows that the table was not rebuilt
    // with equal contents.
    const auto* vehicles = GameData::vehicleInfos.get();
    // Two lists are left out on purpose: a document without modules throws, and one without
    // nonConsumables is accepted in silence. Other tests cover both.
    const std::pair<const char*, const char*> cases[] = {
        {"tanks", "No Tanks info presented in data received from server!"},
        {"patterns", "No patterns info presented in data received from server!"},
        {"decals", "No decals info presented in data received from server!"},
        {"consumables", "No consumable info presented in data received from server!"},
        {"kits", "No consumableKits info presented in data received from server!"},
    };
    for (const auto& [key, error] : cases) Tanks().erase(key);
    LoadAll();
    for (const auto& [key, error] : cases) EXPECT_TRUE(log.Contains(LogLevel::Error, error)) << key;
    EXPECT_EQ(GameData::vehicleInfos.get(), vehicles);
    EXPECT_EQ(GameData::vehicleInfos->size(), 8u);

    const std::pair<const char*, const char*> malformed[] = {
        {"tanks", "Invalid tanks info format in server data"},
        {"patterns", "Invalid patterns info format in server data"},
        {"decals", "Invalid decals info format in server data"},
        {"consumables", "Invalid consumable info format in server data"},
        {"kits", "Invalid consKitsList info format in server data"},
        {"nonConsumables", "Invalid nonConsumables info format in server data"},
    };
    // Each list becomes an object instead of an array, which has an error text of its own,
    // different from that of a missing list.
    for (const auto& [key, error] : malformed) Tanks()[key] = {{"id", 1}};
    LoadAll();
    for (const auto& [key, error] : malformed) EXPECT_TRUE(log.Contains(LogLevel::Error, error)) << key;
    // The seven consumables of the very first load have survived both the missing and the
    // malformed list.
    EXPECT_EQ(GameData::consumableInfos->size(), 7u);
}

TEST_F(GameDataCataloguesTest, WithoutNonConsumablesNothingIsLogged) {
    Tanks().erase("nonConsumables");
    LoadAll();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // The table pointer stays null when no list was ever loaded, so code that reads it has to
    // expect null and not just an empty table.
    EXPECT_EQ(GameData::nonConsumableInfos, nullptr);
}

TEST_F(GameDataCataloguesTest, ARepeatedConsumableIdFailsAfterTheFirstIsStored) {
    Json& consumables = Tanks()["consumables"];
    // The copy goes to the end, so the seven good entries are already stored when the repeated id
    // throws. They stay in the table, and the two loaders after this one never run.
    consumables.push_back(consumables[0]);
    EXPECT_THROW(LoadAll(), std::runtime_error);
    EXPECT_EQ(GameData::consumableInfos->size(), 7u);
    EXPECT_EQ(GameData::consumableKitInfos, nullptr);
    EXPECT_EQ(GameData::nonConsumableInfos, nullptr);
}

TEST_F(GameDataCataloguesTest, RepeatedKitAndNonConsumableIdsAndNonObjectsFail) {
    for (const char* list : {"kits", "nonConsumables", "consumables"}) {
        // Starts from a fresh fixture for each case, since the previous one left a damaged list
        // behind.
        document = Fixture();
        Tanks()[list].push_back(Tanks()[list][0]);
        EXPECT_THROW(LoadAll(), std::runtime_error) << list;
        document = Fixture();
        Tanks()[list].push_back(42);
        EXPECT_THROW(LoadAll(), std::runtime_error) << list;
    }
}

TEST_F(GameDataCataloguesTest, IncompleteModulesKeepThePreviousTables) {
    LoadAll();
    const auto* modules = GameData::moduleInfos.get();
    // Three ways to be incomplete: an element without tracksInfo, an empty array, and an object in
    // place of the array. The first also carries a single invention time; the count staying at 5
    // shows that nothing of a rejected element is stored.
    for (const char* bad : {R"([{"speedupPrices": [1], "inventionTime": [1], "cannonInfo": {}, "reloaderInfo": {},
                                  "armorInfo": {}, "engineInfo": {}}])",
                            "[]", R"({"cannonInfo": {}})"}) {
        Tanks()["modules"] = Json::parse(bad);
        log.Clear();
        LoadAll();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid Module info format in server data")) << bad;
        EXPECT_EQ(GameData::moduleInfos.get(), modules);
        EXPECT_EQ(GameData::moduleInventionTimes.size(), 5u);
    }
    // A missing key is treated more harshly than a malformed value: it throws instead of logging.
    Tanks().erase("modules");
    EXPECT_THROW(LoadAll(), std::runtime_error);
    // Puts the good modules back first, so that the text among the prices is the sole reason for
    // the second exception.
    Tanks()["modules"] = Fixture()["TanksData"]["modules"];
    Tanks()["modules"][0]["speedupPrices"].push_back("soon");
    EXPECT_THROW(LoadAll(), std::runtime_error);
}

TEST_F(GameDataCataloguesTest, ModulesAreKeyedByKindWithAnEmptyRecordForANonObject) {
    // A part that is no object does not spoil the element. Its kind still gets an entry, but the
    // record in it has the type None.
    Tanks()["modules"][0]["tracksInfo"] = 5;
    LoadAll();
    EXPECT_EQ(GameData::moduleInfos->at(ModuleType::Cannon)->primaryParameter, VehicleInfo::VehicleParameter::Damage);
    EXPECT_EQ(GameData::moduleInfos->at(ModuleType::Tracks)->type, ModuleType::None);
    EXPECT_EQ(GameData::moduleSpeedupPrices, (std::vector<float>{5, 12, 25, 45, 80}));
}

TEST_F(GameDataCataloguesTest, DiscountsGoOnlyToRecordsTheyName) {
    // Id 99 belongs to no vehicle and the second offer names none, so both are passed over. Id 3
    // is named twice and the later offer wins: 30, not 10.
    document["DiscountOfferItems"]["TankOffers"] = Json::parse(R"([{"id": 99, "discount": 50, "endTime": 1},
        {"discount": 60, "endTime": 1}, {"id": 3, "discount": 10, "endTime": 1}, {"id": 3, "discount": 30, "endTime": 1}])");
    LoadAll();
    for (const auto& [id, info] : *GameData::vehicleInfos) {
        EXPECT_EQ(info->DiscountVal(), id == 3 ? 30 : 0) << id;
    }
}

TEST_F(GameDataCataloguesTest, TheFreeCamouflageGivesItsGainOrAWarning) {
    LoadAll();
    EXPECT_FLOAT_EQ(GameData::FreeVehicleCamoGain, 5.0f);  // Ugrastan's free camouflage 11: damage 0.05

    // Zeroed by hand so that the 5 from the first load cannot pass for a result of the second.
    GameData::FreeVehicleCamoGain = 0.0f;
    // Erases by array index, not by id: the element at index 10 is the pattern with id 11, as the
    // warning below confirms.
    Tanks()["patterns"].erase(10);
    LoadAll();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "patternInfos doesn't contain free camo ID 11"));
    EXPECT_EQ(GameData::FreeVehicleCamoGain, 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Log, "ImportComponentsPatternData"));
    EXPECT_TRUE(log.Contains(LogLevel::Log, "ImportComponentsDecalData"));
}

TEST_F(GameDataCataloguesTest, SpecialCountriesAreLowerCasedAndReplaced) {
    // The optional tells a receiver that was not called from one that was given an empty list.
    std::optional<std::set<std::string>> received;
    Register("MatchmakerSettings/specialCountries",
                              [&](const Json& list) { received = list.get<std::set<std::string>>(); });
    // RU and ru fall together once lower-cased, so three entries become two.
    const Json countries = Json::parse(R"(["RU", "by", "ru"])");
    data->LoadSpecialCountries(&countries);
    EXPECT_EQ(received, (std::set<std::string>{"by", "ru"}));

    const Json none = Json::array();
    data->LoadSpecialCountries(&none);
    EXPECT_EQ(received, std::set<std::string>{});

    // A null list is an error and does not reach the receiver, so the countries set earlier stay
    // in force; the empty array above was passed on and replaced them.
    received.reset();
    data->LoadSpecialCountries(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Special countries list is null"));
    EXPECT_FALSE(received);

    const Json numbers = Json::parse(R"(["ru", 7])");
    EXPECT_THROW(data->LoadSpecialCountries(&numbers), std::runtime_error);
}

TEST_F(GameDataCataloguesTest, AvailableMapsFollowTheLevelAndNeverHoldTheRandomMap) {
    // Map 803 is enabled from level 5, 804 is disabled, and 1000 is enabled from level 0 but is
    // the random map. At level 4 that leaves nothing; at level 5 the bound is met and 803 alone
    // comes in.
    GameData::allMapsDic[803] = std::make_shared<MapInfo>(803, true, 5, false, 1);
    GameData::allMapsDic[804] = std::make_shared<MapInfo>(804, false, 0, false, 1);
    GameData::allMapsDic[1000] = std::make_shared<MapInfo>(1000, true, 0, false, 1);
    ProfileInfo::level = 4;
    GameData::UpdateAvailableMaps();
    EXPECT_TRUE(GameData::availableMapsDic.empty());
    ProfileInfo::level = 5;
    GameData::UpdateAvailableMaps();
    ASSERT_EQ(GameData::availableMapsDic.size(), 1u);
    EXPECT_TRUE(GameData::availableMapsDic.contains(803));
}

}  // namespace

namespace {

TEST_F(GameDataCataloguesTest, TutorialMapIsTheMarkedOneElseTheFirstAvailable) {
    GameData::allMapsDic = {{101, std::make_shared<MapInfo>(101, true, 1, false, 1)},
                            {105, std::make_shared<MapInfo>(105, true, 1, true, 1)}};
    EXPECT_EQ(GameData::GetTutorialMapId(), 105);
    // With no marked map the answer comes from the available maps, even though 103 is not among
    // all maps here, and an error is logged. When those are empty too, the result is 0.
    GameData::allMapsDic[105]->isTutorialMap = false;
    GameData::availableMapsDic = {{103, std::make_shared<MapInfo>(103, true, 1, false, 1)}};
    EXPECT_EQ(GameData::GetTutorialMapId(), 103);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tutorial map not found!!!"));
    GameData::availableMapsDic.clear();
    EXPECT_EQ(GameData::GetTutorialMapId(), 0);
}

TEST_F(GameDataCataloguesTest, ShopItemsAreTheSortedListsOfTheirKind) {
    // Goes through the complete options load, not LoadAll. Modules and kits have no sorted list to
    // offer, so asking for them gives an empty result and not an error.
    ASSERT_TRUE(Load(document));
    const auto vehicles = GameData::GetShopItems(ShopItemType::Vehicle);
    ASSERT_EQ(vehicles.size(), GameData::vehiclesSortedByPosition.size());
    EXPECT_EQ(vehicles.front(), GameData::vehiclesSortedByPosition.front());
    EXPECT_EQ(GameData::GetShopItems(ShopItemType::Decal).size(), GameData::decalsSortedByPosition.size());
    EXPECT_TRUE(GameData::GetShopItems(ShopItemType::Module).empty());
    EXPECT_TRUE(GameData::GetShopItems(ShopItemType::ConsumableKit).empty());
}

}  // namespace
