// The catalogues of the game data: every vehicle, module, camouflage, decal and consumable the
// server options list, built by the catalogue loader and read by the profile, the shops and the
// battle. Each is absent (null) until the options are loaded. Static; written on the main thread
// only while the options load, read anywhere after.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "src/hangar/records/module_type.h"

class VehicleInfo;
class ModuleData;
class PatternData;
class DecalData;
class ConsumableInfo;

class GameCatalogues {
public:
    template <class K, class Record>
    using Catalogue = std::unique_ptr<std::map<K, std::shared_ptr<Record>>>;

    inline static Catalogue<std::int32_t, VehicleInfo> vehicleInfos;
    inline static Catalogue<ModuleType, ModuleData> moduleInfos;
    inline static Catalogue<std::int32_t, PatternData> patternInfos;
    inline static Catalogue<std::int32_t, DecalData> decalInfos;
    // In the order of the options' list.
    inline static std::unique_ptr<std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>> consumableInfos;
    // Module delivery time in minutes, per module level.
    inline static std::vector<float> moduleInventionTimes;

    // The record of `id`, or null (also while the catalogue is absent).
    template <class K, class Record>
    static std::shared_ptr<Record> Find(const Catalogue<K, Record>& catalogue, K id) {
        if (!catalogue) return nullptr;
        const auto found = catalogue->find(id);
        return found == catalogue->end() ? nullptr : found->second;
    }
};
