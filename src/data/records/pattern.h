// `Pattern`: the run-time drawing data of one camouflage, built from its `PatternEntity`: the
// colour per material property and the mask scale per vehicle. One per camouflage id in
// `GameData::patternTextureParams`, shared by every vehicle; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/color.h"
#include "platform/engine/vector2.h"

class Pattern {
public:
    static constexpr std::string_view MASK_TEX_KEY = "_MaskTex";
    static constexpr std::string_view COLOR_FIRST_KEY = "_Color1";
    static constexpr std::string_view COLOR_SECOND_KEY = "_Color2";
    static constexpr std::string_view COLOR_THIRD_KEY = "_Color3";

    // Reads the entity of `id` in `GameData::patternEntities`; without one the maps stay empty.
    explicit Pattern(std::int32_t id);

    std::int32_t Id = 0;
    std::map<std::string, engine::Color> PropertyKeysToColors;
    std::map<std::int32_t, engine::Vector2> TanksToMaskScales;
};
