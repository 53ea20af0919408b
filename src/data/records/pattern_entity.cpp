/*
 * Registers the fields of the camouflage asset and its records, and derives an id from the digits
 * that end the asset's name.
 */
#include "src/data/records/pattern_entity.h"

#include "platform/engine/component_registry.h"
#include "src/core/number_text.h"

KR_RECORD(PropertyKeyColorPair, KR_FIELD(propertyKey), KR_FIELD(color));
KR_RECORD(VehicleMaskScalePair, KR_FIELD(vehicleId), KR_FIELD(scale));
KR_DATA_ASSET(PatternEntity, KR_FIELD(Id), KR_FIELD(maskPropertyKey), KR_FIELD(texturePath), KR_FIELD(colors),
              KR_FIELD(scale), KR_FIELD(scales));

std::optional<std::int32_t> PatternEntity::ParsedId() const {
    const std::string& assetName = name();
    // Walks back over the trailing digits: "camo_12" gives 12, "camo_12b" gives nothing.
    std::size_t start = assetName.size();
    while (start > 0 && assetName[start - 1] >= '0' && assetName[start - 1] <= '9') --start;
    if (start == assetName.size()) return std::nullopt;
    std::int64_t id = 0;
    for (std::size_t i = start; i < assetName.size(); ++i) {
        id = id * 10 + (assetName[i] - '0');
        // Checked after each digit, so the 64-bit sum cannot overflow however long the number is.
        if (id > INT32_MAX) return std::nullopt;
    }
    return static_cast<std::int32_t>(id);
}
