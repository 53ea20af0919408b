// `RoulettItemInfo`: one sector of the wheel of fortune, read from an element of the options'
// "WheelOfFortune/sectors" (made by the record makers this library installs). The background
// name and the reward entity's object stay as the server sent them. Shared by `GameData::roulettItems`; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/json.h"

class RoulettItemInfo {
public:
    // A missing or unreadable "sector" is logged and reads 0.
    explicit RoulettItemInfo(const Json& dict);

    std::int32_t sector = 0;
    // "backColor", empty when absent.
    std::string backColor;
    // The reward: the sector's own object.
    Json entity;
};
