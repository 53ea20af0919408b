// `ObjectsForQualityCutting`: one scene object of a `QualityCutter2` and the engine quality levels
// it exists at. A plain record of scene data; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

struct ObjectsForQualityCutting {
    static constexpr std::int32_t MAX_QUALITY = 3;

    // Scene data fills the fields of a record made empty.
    ObjectsForQualityCutting() = default;
    explicit ObjectsForQualityCutting(engine::GameObject* target) : targetObject(target) {}
    ObjectsForQualityCutting(engine::GameObject* target, std::int32_t min, std::int32_t max)
        : targetObject(target), minQuality(min), maxQuality(max) {}

    engine::Ref<engine::GameObject> targetObject;
    std::int32_t minQuality = 0;
    std::int32_t maxQuality = MAX_QUALITY;
};
