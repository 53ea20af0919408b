// `DailyBonusInfo`: one day of the daily bonus table, read from an element of the options'
// "DailyBattleBonus/days" (made by the record makers this library installs). The background
// name and the reward entity's object stay as the server sent them. Shared by `GameData::dailyBonusInfos`; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/json.h"

class DailyBonusInfo {
public:
    // A missing or unreadable "day" is logged and reads 0.
    explicit DailyBonusInfo(const Json& dict);

    // From 1.
    std::int32_t day = 0;
    // "backColor", empty when absent.
    std::string backColor;
    // The reward: the day's own object.
    Json entity;
};
