// `RoulettItemInfo`: one sector of the wheel of fortune, read from an element of the options'
// "WheelOfFortune/sectors" (made by the record makers this library installs): its number, its
// background and the reward the same object describes. Shared by `GameData::roulettItems`; main
// thread only (the reward looks the consumable catalogue up).
#pragma once

#include <cstdint>

#include "platform/engine/json.h"
#include "src/data/records/bg_type.h"
#include "src/data/records/entity.h"

class RoulettItemInfo {
public:
    // A missing or unreadable "sector" is logged and reads 0.
    explicit RoulettItemInfo(const Json& dict);

    std::int32_t SectorIndex() const { return sector - 1; }

    // 1 to 6.
    std::int32_t sector = 0;
    Kroval::Entity entity;
    Kroval::BgType bgType = Kroval::BgType::none;
};
