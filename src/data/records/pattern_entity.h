// `PatternEntity`: the authored description of one camouflage, a data asset of the title's bundle
// "patterns" named with the camouflage id at its end ("Pattern_12"): the mask texture's path and
// material property, the colours per material property and the mask scale per vehicle. Shared by
// the camouflage table and whoever draws it; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/data_asset.h"
#include "platform/engine/vector2.h"
#include "src/core/object_path.h"

struct PropertyKeyColorPair {
    std::string propertyKey;
    engine::Color color = engine::Color::white();
};

struct VehicleMaskScalePair {
    std::int32_t vehicleId = 0;
    engine::Vector2 scale{1.0f, 1.0f};
};

class PatternEntity : public engine::DataAsset {
public:
    // Set from `ParsedId` when the asset is loaded.
    std::int32_t Id = 0;
    std::string maskPropertyKey = "_MaskTex";
    ObjectPath texturePath;
    std::vector<PropertyKeyColorPair> colors{{"_Color1"}, {"_Color2"}, {"_Color3"}};
    engine::Vector2 scale{1.0f, 1.0f};
    std::vector<VehicleMaskScalePair> scales;

    // The whole run of decimal digits ending the asset's name; nothing without one or past 32 bits.
    std::optional<std::int32_t> ParsedId() const;
};
