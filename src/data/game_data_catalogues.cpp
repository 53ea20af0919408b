// The catalogue loaders of `GameData`: the "TanksData" lists of the options become keyed
// catalogues and shop orders, with the discounts of "DiscountOfferItems" attached, the free
// camouflage's gain, the matchmaker's special countries and the maps open to the player. Each
// loader builds a fresh catalogue; one that stops early keeps the previous one. The lists are read
// in place: the options tree is never changed, and nothing reads them again.
#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/engine/ascii.h"
#include "platform/engine/debug.h"
#include "src/core/json_convert.h"
#include "src/core/json_prefs.h"
#include "src/data/game_data.h"
#include "src/data/map_info.h"
#include "src/data/options_sections.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/consumable_kit_info.h"
#include "src/data/records/decal_data.h"
#include "src/data/records/module_data.h"
#include "src/data/records/non_consumable_info.h"
#include "src/data/records/pattern_data.h"
#include "src/data/records/vehicle_info.h"

namespace {

constexpr std::int32_t kRandomMapId = 1000;

const Json* Member(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Discounts of the array at `path` go to the records they name; unknown ids are ignored.
template <class Record>
void ApplyDiscounts(std::map<std::int32_t, std::shared_ptr<Record>>& catalogue, const JsonPrefs& options,
                    std::string_view path) {
    if (!options.Contains(path)) return;
    for (const Json& element : options.ValueObjectList(path)) {
        const std::int32_t id = JsonPrefs(&element).ValueInt("id", -1);
        const auto found = catalogue.find(id);
        if (found != catalogue.end()) found->second->SetDiscount(std::make_shared<DiscountInfo>(&element));
    }
}

// The records in shop order; equal positions keep the order their ids first came in.
template <class Record>
std::vector<std::shared_ptr<Record>> SortedByPosition(const std::map<std::int32_t, std::shared_ptr<Record>>& catalogue,
                                                      const std::vector<std::int32_t>& firstSeen) {
    std::vector<std::shared_ptr<Record>> sorted;
    sorted.reserve(firstSeen.size());
    for (const std::int32_t id : firstSeen) sorted.push_back(catalogue.at(id));
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->Position() < b->Position(); });
    return sorted;
}

// Fills a fresh catalogue from the array of records keyed by their `Id()`, later ones replacing
// earlier ones; the ids in order of first appearance.
template <class Record>
std::vector<std::int32_t> ReadEntities(const Json& list, std::map<std::int32_t, std::shared_ptr<Record>>& catalogue) {
    std::vector<std::int32_t> firstSeen;
    firstSeen.reserve(list.size());
    for (const Json& element : list) {
        auto record = std::make_shared<Record>(JsonPrefs(&element));
        const std::int32_t id = record->Id();
        if (catalogue.insert_or_assign(id, std::move(record)).second) firstSeen.push_back(id);
    }
    return firstSeen;
}

// The bodykit lists share their steps; false when the list was missing or malformed (logged).
template <class Record>
bool LoadBodykits(const Json& storage, const JsonPrefs& options, const char* key, const char* kind,
                  GameCatalogues::Catalogue<std::int32_t, Record>& catalogue, const char* offers,
                  std::vector<std::int32_t>& firstSeen) {
    const Json* list = Member(storage, key);
    if (!list) {
        engine::Debug::LogError(fmt::format("No {0} info presented in data received from server!", key));
        return false;
    }
    engine::Debug::Log(fmt::format("ImportComponents{0}Data", kind));
    if (!list->is_array()) {
        engine::Debug::LogError(fmt::format("Invalid {0} info format in server data", key));
        return false;
    }
    catalogue = std::make_unique<std::map<std::int32_t, std::shared_ptr<Record>>>();
    firstSeen = ReadEntities(*list, *catalogue);
    ApplyDiscounts(*catalogue, options, offers);
    return true;
}

// The list of `key` when it is an array; a missing key or another kind is logged as given.
const Json* ListOrLog(const Json& storage, std::string_view key, std::string_view missing, std::string_view invalid) {
    const Json* list = Member(storage, key);
    if (!list) {
        if (!missing.empty()) engine::Debug::LogError(missing);
        return nullptr;
    }
    if (!list->is_array()) {
        engine::Debug::LogError(invalid);
        return nullptr;
    }
    return list;
}

const Json& RequireObject(const Json& element, std::string_view list) {
    if (!element.is_object()) throw std::runtime_error(fmt::format("TanksData/{0}: an element is no object", list));
    return element;
}

template <class Catalogue, class Record>
void AddUnique(Catalogue& catalogue, std::int32_t id, std::shared_ptr<Record> record, std::string_view list) {
    if (!catalogue.emplace(id, std::move(record)).second) {
        throw std::runtime_error(fmt::format("TanksData/{0}: repeated id {1}", list, id));
    }
}

std::vector<float> Floats(const Json& list, std::string_view key) {
    std::vector<float> values;
    values.reserve(list.size());
    for (const Json& element : list) {
        const auto value = element.is_null() ? std::optional<float>(0.0f) : JsonConvert::ToFloat(element);
        if (!value) throw std::runtime_error(fmt::format("TanksData/modules: an element of {0} is no number", key));
        values.push_back(*value);
    }
    return values;
}

}  // namespace

void GameData::LoadVehicleInfos(const Json& vehiclesDataStorage, const JsonPrefs& options) {
    const Json* list = ListOrLog(vehiclesDataStorage, "tanks", "No Tanks info presented in data received from server!",
                                 "Invalid tanks info format in server data");
    if (!list) return;
    // A record's id is the element's "id" (default 0).
    vehicleInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<VehicleInfo>>>();
    const std::vector<std::int32_t> firstSeen = ReadEntities(*list, *vehicleInfos);
    ApplyDiscounts(*vehicleInfos, options, "DiscountOfferItems/TankOffers");
    vehiclesSortedByPosition = SortedByPosition(*vehicleInfos, firstSeen);
}

void GameData::LoadModuleInfos(const Json& vehiclesDataStorage) {
    const Json* list = Member(vehiclesDataStorage, "modules");
    if (!list) throw std::runtime_error("TanksData: no 'modules' key");
    static constexpr const char* kKeys[] = {"speedupPrices", "inventionTime", "cannonInfo", "reloaderInfo",
                                            "armorInfo",     "engineInfo",    "tracksInfo"};
    const Json* first = list->is_array() && !list->empty() ? &(*list)[0] : nullptr;
    const bool complete = first && first->is_object() &&
                          std::all_of(std::begin(kKeys), std::end(kKeys), [&](const char* key) { return first->contains(key); });
    if (!complete) {
        engine::Debug::LogError("Invalid Module info format in server data");
        return;
    }
    moduleSpeedupPrices = Floats((*first)["speedupPrices"], "speedupPrices");
    moduleInventionTimes = Floats((*first)["inventionTime"], "inventionTime");
    moduleInfos = std::make_unique<std::map<ModuleType, std::shared_ptr<ModuleData>>>();
    const Json empty = Json::object();
    for (const ModuleType type : kModuleTypes) {
        const std::string key = engine::ToAsciiLower(EnumNames::Name(type));
        const Json& object = (*first)[key + "Info"];
        (*moduleInfos)[type] = std::make_shared<ModuleData>(JsonPrefs(object.is_object() ? &object : &empty));
    }
}

void GameData::LoadPatternInfos(const Json& vehiclesDataStorage, const JsonPrefs& options) {
    std::vector<std::int32_t> firstSeen;
    if (!LoadBodykits(vehiclesDataStorage, options, "patterns", "Pattern", patternInfos,
                      "DiscountOfferItems/PatternOffers", firstSeen)) {
        return;
    }
    const std::int32_t freeCamoId = CurGameFreeVehicleCamoId();
    const auto free = Find(patternInfos, freeCamoId);
    if (!free) {
        engine::Debug::LogWarning(fmt::format("patternInfos doesn't contain free camo ID {0}", freeCamoId));
        return;
    }
    const bool rocketTitles = IsGame(Game::Vyndral | Game::Dunmire | Game::Yorvath | Game::Gorvint);
    FreeVehicleCamoGain = 100.0f * (rocketTitles ? free->RocketDamage() : free->Damage());
}

void GameData::LoadDecalInfos(const Json& vehiclesDataStorage, const JsonPrefs& options) {
    std::vector<std::int32_t> firstSeen;
    if (LoadBodykits(vehiclesDataStorage, options, "decals", "Decal", decalInfos, "DiscountOfferItems/DecalOffers",
                     firstSeen)) {
        decalsSortedByPosition = SortedByPosition(*decalInfos, firstSeen);
    }
}

void GameData::LoadConsumableInfos(const Json& vehiclesDataStorage) {
    const Json* list =
        ListOrLog(vehiclesDataStorage, "consumables", "No consumable info presented in data received from server!",
                  "Invalid consumable info format in server data");
    if (!list) return;
    consumableInfos = std::make_unique<std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>>();
    consumableInfos->reserve(list->size());
    for (const Json& element : *list) {
        auto info = std::make_shared<ConsumableInfo>(RequireObject(element, "consumables"));
        const std::int32_t id = info->id;
        const bool repeated = std::any_of(consumableInfos->begin(), consumableInfos->end(),
                                          [id](const auto& entry) { return entry.first == id; });
        if (repeated) throw std::runtime_error(fmt::format("TanksData/consumables: repeated id {0}", id));
        consumableInfos->emplace_back(id, std::move(info));
    }
}

void GameData::LoadConsumableKitInfos(const Json& vehiclesDataStorage, const JsonPrefs& options) {
    const Json* list = ListOrLog(vehiclesDataStorage, "kits", "No consumableKits info presented in data received from server!",
                                 "Invalid consKitsList info format in server data");
    if (!list) return;
    consumableKitInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<ConsumableKitInfo>>>();
    for (const Json& element : *list) {
        auto kit = std::make_shared<ConsumableKitInfo>(JsonPrefs(&RequireObject(element, "kits")));
        const std::int32_t id = kit->Id();
        AddUnique(*consumableKitInfos, id, std::move(kit), "kits");
    }
    ApplyDiscounts(*consumableKitInfos, options, "DiscountOfferItems/KitOffers");
}

void GameData::LoadNonConsumableInfos(const Json& vehiclesDataStorage) {
    const Json* list = ListOrLog(vehiclesDataStorage, "nonConsumables", {}, "Invalid nonConsumables info format in server data");
    if (!list) return;
    nonConsumableInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<NonConsumableInfo>>>();
    for (const Json& element : *list) {
        auto info = std::make_shared<NonConsumableInfo>(RequireObject(element, "nonConsumables"));
        const std::int32_t id = info->id;
        AddUnique(*nonConsumableInfos, id, std::move(info), "nonConsumables");
    }
    nonConsumableInfo = std::make_shared<NonConsumableInfo>(NonConsumableInfo::FromList(*list));
}

void GameData::LoadSpecialCountries(const Json* countries) {
    if (!countries) {
        engine::Debug::LogError("Special countries list is null");
        return;
    }
    std::set<std::string> lowered;
    for (const Json& element : *countries) {
        if (!element.is_string()) throw std::runtime_error("MatchmakerSettings/specialCountries: an element is no text");
        lowered.insert(engine::ToAsciiLower(element.get<std::string>()));
    }
    // The matchmaker's reader gets the checked, lower-cased names, sorted and without repeats.
    OptionsSections::Hand("MatchmakerSettings/specialCountries", Json(lowered));
}

void GameData::UpdateAvailableMaps() {
    availableMapsDic.clear();
    for (const auto& [id, map] : allMapsDic) {
        if (id != kRandomMapId && map->isEnabled && map->IsAvailableByLevel()) availableMapsDic.emplace(id, map);
    }
}

std::int32_t GameData::GetTutorialMapId() {
    for (const auto& [id, map] : allMapsDic) {
        if (map && map->isTutorialMap) return map->id;
    }
    engine::Debug::LogError("Tutorial map not found!!!");
    if (availableMapsDic.empty() || !availableMapsDic.begin()->second) return 0;
    return availableMapsDic.begin()->second->id;
}

std::vector<std::shared_ptr<EntityData>> GameData::GetShopItems(ShopItemType type) {
    const auto all = [](const auto& records) { return std::vector<std::shared_ptr<EntityData>>(records.begin(), records.end()); };
    switch (type) {
        case ShopItemType::Vehicle: return all(vehiclesSortedByPosition);
        case ShopItemType::Pattern: return all(patternsSortedByPosition);
        case ShopItemType::Decal: return all(decalsSortedByPosition);
        default: return {};
    }
}
