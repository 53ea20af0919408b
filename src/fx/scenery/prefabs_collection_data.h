// `PrefabsCollectionData`: a data asset naming the effect template of each kind of effect (shot,
// hit, explosion, water effects) for one vehicle or shell; the first item of a kind wins. Loaded
// with its vehicle's settings and shared; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/data_asset.h"
#include "platform/engine/object_template.h"
#include "src/core/enum_names.h"

enum class PrefabsCollectionEnum : std::int32_t {
    Shot = 0,
    Hit = 1,
    Explosion = 2,
    WaterEffectSplash = 1110,
    WaterEffectTrail = 1111,
    WaterExplosion = 1120,
};
KR_ENUM_NAMES(PrefabsCollectionEnum, Shot, Hit, Explosion, WaterEffectSplash, WaterEffectTrail, WaterExplosion)

class PrefabsCollectionItem {
public:
    PrefabsCollectionEnum PrefabType() const { return prefabType; }
    const std::shared_ptr<engine::ObjectTemplate>& PrefabValue() const { return prefabValue; }

    PrefabsCollectionEnum prefabType = PrefabsCollectionEnum::Shot;
    std::shared_ptr<engine::ObjectTemplate> prefabValue;
};

class PrefabsCollectionData : public engine::DataAsset {
public:
    // The template of the first item of that kind, or null.
    std::shared_ptr<engine::ObjectTemplate> operator[](PrefabsCollectionEnum type) const;
    // False for no asset.
    static bool Has(const PrefabsCollectionData* data, PrefabsCollectionEnum type);

    std::vector<PrefabsCollectionItem> prefabsArray;
};
