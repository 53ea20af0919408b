#include "src/data/records/pattern.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "src/data/game_catalogues.h"
#include "src/data/records/pattern_entity.h"

Pattern::Pattern(std::int32_t id) : Id(id) {
    const auto found = GameCatalogues::patternEntities.find(id);
    if (found == GameCatalogues::patternEntities.end() || !found->second) return;
    const PatternEntity& entity = *found->second;
    if (entity.texturePath.assetPath.empty()) engine::Debug::LogError(fmt::format("Texture mask of pattern {0} not found!", id));
    for (const PropertyKeyColorPair& pair : entity.colors) PropertyKeysToColors.emplace(pair.propertyKey, pair.color);
    for (const VehicleMaskScalePair& pair : entity.scales) TanksToMaskScales[pair.vehicleId] = pair.scale;
}
