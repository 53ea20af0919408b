// Set-ups shared by the matchmaking tests: the garage the group draw reads and the rules from a
// JSON text. Header-only; the test's thread.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/json.h"
#include "src/battle/match_maker.h"
#include "src/core/json_prefs.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"

namespace kr_test {

// A catalogue whose largest vehicle group is `largest`, the installed vehicle with `battles`.
inline void MatchmakingGarage(std::int32_t largest, std::int32_t battles) {
    GameData::vehicleInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<VehicleInfo>>>();
    Json record = Json::object();
    record["id"] = 1;
    record["tankGroup"] = largest;
    (*GameData::vehicleInfos)[1] = std::make_shared<VehicleInfo>(JsonPrefs(&record));
    ProfileInfo::vehicleUpgrades = std::make_unique<ProfileInfo::VehicleUpgradesMap>();
    (*ProfileInfo::vehicleUpgrades)[ProfileInfo::currentVehicle] =
        std::make_shared<VehicleUpgrades>(1, battles, std::nullopt, ModuleType::None, 0.0, 0, 0);
}

inline void MatchmakingRules(const char* json) {
    const Json rules = Json::parse(json);
    MatchMaker::SetMatchmakerRules(&rules);
}

}  // namespace kr_test
