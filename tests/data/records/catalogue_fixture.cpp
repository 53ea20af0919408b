/*
 * Builds the catalogues from the JSON fixture and puts them into the static game data before a
 * test, then clears them after it. The file is parsed once and shared, while the records are built
 * anew for each test. Setup order matters: old state goes first, then GameData is created, the log
 * cleared and the clock set, and the records come last. Errors logged while the malformed entries
 * are built therefore stay in the log, and a test that counts errors clears it first.
 */
#include "tests/data/records/catalogue_fixture.h"

#include <fstream>
#include <sstream>

#include "platform/engine/game_object.h"
#include "src/core/json_prefs.h"
#include "platform/engine/json_text.h"
#include "src/data/game_catalogues.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/decal_data.h"
#include "src/data/records/module_data.h"
#include "src/data/records/pattern_data.h"
#include "src/data/records/vehicle_upgrades.h"

namespace kr_test {

namespace {

// Run before and after a test because this state is static. The catalogues become null, not empty,
// so code reached before setup must not expect them.
void ResetGarage() {
    GameCatalogues::vehicleInfos.reset();
    GameCatalogues::moduleInfos.reset();
    GameCatalogues::patternInfos.reset();
    GameCatalogues::decalInfos.reset();
    GameCatalogues::consumableInfos.reset();
    ProfileInfo::vehicleUpgrades.reset();
    ProfileInfo::consumableInventory.clear();
    ProfileInfo::currentVehicle = 0;
    ProfileInfo::level = 1;
    ProfileInfo::isPlayerVIP = false;
}

template <class Record>
auto ById(const char* list) {
    auto catalogue = std::make_unique<std::map<std::int32_t, std::shared_ptr<Record>>>();
    for (const Json& element : CatalogueTest::Document()[list]) {
        // The pointer leads into the static document, which outlives the records.
        auto record = std::make_shared<Record>(JsonPrefs(&element));
        (*catalogue)[record->Id()] = std::move(record);
    }
    return catalogue;
}

}  // namespace

CatalogueTest::CatalogueTest() {
    ResetGarage();
    engine::GameObject::Create("GameData")->AddComponent<GameData>();
    // The title and locale lines of the game data's creation are not the records' to count.
    log.Clear();
    GameData::SetCurrentTimeStamp(kNow);

    GameCatalogues::vehicleInfos = ById<VehicleInfo>("tanks");
    GameCatalogues::patternInfos = ById<PatternData>("patterns");
    GameCatalogues::decalInfos = ById<DecalData>("decals");
    GameCatalogues::moduleInfos = std::make_unique<std::map<ModuleType, std::shared_ptr<ModuleData>>>();
    // Modules are members of an object, not list elements. The map is keyed by the type read from
    // the record, so the member name plays no part.
    for (const auto& [key, element] : Document()["modules"].items()) {
        auto module = std::make_shared<ModuleData>(JsonPrefs(&element));
        (*GameCatalogues::moduleInfos)[module->type] = std::move(module);
    }
    // A vector of pairs, so consumables keep the order of the document.
    GameCatalogues::consumableInfos =
        std::make_unique<std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>>();
    for (const Json& element : Document()["consumables"]) {
        auto info = std::make_shared<ConsumableInfo>(element);
        // Reading the id next to the move is fine: std::move is a cast, and the record itself
        // stays alive when its pointer changes hands.
        GameCatalogues::consumableInfos->emplace_back(info->id, std::move(info));
    }
}

CatalogueTest::~CatalogueTest() { ResetGarage(); }

const Json& CatalogueTest::Document() {
    // Initialised on the first call and kept for the whole run. Text that does not parse turns
    // into an empty object.
    static const Json document = [] {
        std::ifstream file(KR_SOURCE_DIR "/tests/fixtures/catalogue/catalogue.json");
        std::stringstream text;
        text << file.rdbuf();
        return JsonText::Parse(text.str()).value_or(Json::object());
    }();
    return document;
}

const Json& CatalogueTest::Element(const char* list, int index) {
    // Returns a reference into the shared document; a test that wants to change an element copies
    // it first.
    return Document()[list][static_cast<std::size_t>(index)];
}

void CatalogueTest::Own(int id, const Json& upgrades) {
    // The map is null after the reset, so the first vehicle creates it. Later calls add to it or
    // replace the same id, and the last one given is the installed vehicle.
    if (!ProfileInfo::vehicleUpgrades) ProfileInfo::vehicleUpgrades = std::make_unique<ProfileInfo::VehicleUpgradesMap>();
    (*ProfileInfo::vehicleUpgrades)[id] = VehicleUpgrades::FromDictionary(&upgrades);
    ProfileInfo::currentVehicle = id;
}

}  // namespace kr_test
