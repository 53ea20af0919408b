// What the hangar hands a new player's battle: the title's tutorial vehicle, fully upgraded, as the
// lesson battle's own vehicle. For the lesson battle tests.
#pragma once

#include <gtest/gtest.h>

#include "src/battle/game_manager.h"
#include "src/data/game_data.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"

namespace kr_test {

inline void TakeTutorialVehicle() {
    const std::int32_t id = GameData::CurrentTutorialVehicleId();
    const auto found = GameData::vehicleInfos->find(id);
    ASSERT_NE(found, GameData::vehicleInfos->end()) << "no tutorial vehicle " << id;
    const VehicleInfo& info = *found->second;
    GameManager::vehicleTemplateName = info.PrefabNameBattle();
    GameManager::mainVehicleId = id;
    GameManager::vehicleGroup = info.vehicleGroup;
    GameManager::mainVehicleParameters = info.baseParams;
    GameManager::vehicleUpgrades = VehicleUpgrades::GetFullModuleUpgrades(id);
}

}  // namespace kr_test
