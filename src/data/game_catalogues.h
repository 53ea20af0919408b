// The catalogues of the game data: every vehicle, module, camouflage, decal, consumable, kit and
// non-consumable system the server options list, with their shop orders and the battle maps,
// built by the catalogue loader and read by the profile, the shops and the battle. Each keyed
// catalogue is absent (null) until the options are loaded. Static; written on the main thread
// only while the options load (the open maps also when the player's level changes), read after.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "src/data/records/module_type.h"

class VehicleInfo;
class ModuleData;
class PatternData;
class PatternEntity;
class Pattern;
class DecalData;
class ConsumableInfo;
class ConsumableKitInfo;
class NonConsumableInfo;
class MapInfo;

class GameCatalogues {
public:
    template <class K, class Record>
    using Catalogue = std::unique_ptr<std::map<K, std::shared_ptr<Record>>>;

    inline static Catalogue<std::int32_t, VehicleInfo> vehicleInfos;
    // The same records in shop order.
    inline static std::vector<std::shared_ptr<VehicleInfo>> vehiclesSortedByPosition;
    inline static Catalogue<ModuleType, ModuleData> moduleInfos;
    inline static Catalogue<std::int32_t, PatternData> patternInfos;
    // The camouflage assets of the bundle "patterns" by camouflage id, their drawing data, and
    // their catalogue records in shop order; filled by the loading scene.
    inline static std::map<std::int32_t, std::shared_ptr<PatternEntity>> patternEntities;
    // Never destroyed: a pattern let go leaves the scene manager's unload event, which the
    // program's exit may have destroyed before this table.
    inline static std::map<std::int32_t, std::shared_ptr<Pattern>>& patternTextureParams =
        *new std::map<std::int32_t, std::shared_ptr<Pattern>>();
    inline static std::vector<std::shared_ptr<PatternData>> patternsSortedByPosition;
    inline static Catalogue<std::int32_t, DecalData> decalInfos;
    inline static std::vector<std::shared_ptr<DecalData>> decalsSortedByPosition;
    // In the order of the options' list.
    inline static std::unique_ptr<std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>> consumableInfos;
    inline static Catalogue<std::int32_t, ConsumableKitInfo> consumableKitInfos;
    inline static Catalogue<std::int32_t, NonConsumableInfo> nonConsumableInfos;
    // The settings that apply to every system, from the whole list.
    inline static std::shared_ptr<NonConsumableInfo> nonConsumableInfo;
    // Module delivery time in minutes and its speed-up price in gold, paired by index (the
    // brackets of the quick delivery price).
    inline static std::vector<float> moduleInventionTimes;
    inline static std::vector<float> moduleSpeedupPrices;

    // Every known map of the options by map id, and those the player may enter now.
    inline static std::map<std::int32_t, std::shared_ptr<MapInfo>> allMapsDic;
    inline static std::map<std::int32_t, std::shared_ptr<MapInfo>> availableMapsDic;

    // The record of `id`, or null (also while the catalogue is absent).
    template <class K, class Record>
    static std::shared_ptr<Record> Find(const Catalogue<K, Record>& catalogue, K id) {
        if (!catalogue) return nullptr;
        const auto found = catalogue->find(id);
        return found == catalogue->end() ? nullptr : found->second;
    }
};
