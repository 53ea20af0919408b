// `DailyBonusInfo`: one day of the daily bonus table, read from an element of the options'
// "DailyBattleBonus/days" (made by the record makers this library installs): its number, its
// background and the reward the same object describes. Shared by `GameData::dailyBonusInfos`;
// main thread only (the reward looks the consumable catalogue up).
#pragma once

#include <cstdint>

#include "platform/engine/json.h"
#include "src/data/records/bg_type.h"
#include "src/data/records/entity.h"

class DailyBonusInfo {
public:
    // A missing or unreadable "day" is logged and reads 0.
    explicit DailyBonusInfo(const Json& dict);

    // From 1.
    std::int32_t day = 0;
    Kroval::BgType bgType = Kroval::BgType::none;
    Kroval::Entity entity;
};
