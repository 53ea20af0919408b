// `InnerTransformItem`: one named inner point of a vehicle (muzzle, camera points, ship turrets,
// water effect points) and its transform; the entries of `VehicleSettings`. A stored record;
// main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "src/core/enum_names.h"

// The values are written out because they go into stored records: renumbering one would turn
// existing entries into another kind. The gaps leave room for additions.
enum class InnerTransformEnum : std::int32_t {
    LookPoint = 0,
    ForCam = 1,
    CameraEndPoint = 2,
    ShotPoint = 3,
    CannonEnd = 4,
    ShotEffectPoint = 5,
    ShipTurret = 1100,
    ShipCannon = 1101,
    ShipCannonEnd = 1102,
    ShipRocketTurret = 1103,
    ShipRocketCannon = 1104,
    ShipRocketCannonEnd = 1105,
    // Splash and trail carry the same numbers, 1110 and 1111, as their namesakes in
    // `PrefabsCollectionEnum`.
    WaterEffectSplash = 1110,
    WaterEffectTrail = 1111,
    WaterEffectSplash1 = 1112,
    WaterEffectTrail1 = 1113,
};
// A new enumerator has to be added to this list as well.
KR_ENUM_NAMES(InnerTransformEnum, LookPoint, ForCam, CameraEndPoint, ShotPoint, CannonEnd, ShotEffectPoint, ShipTurret,
              ShipCannon, ShipCannonEnd, ShipRocketTurret, ShipRocketCannon, ShipRocketCannonEnd, WaterEffectSplash,
              WaterEffectTrail, WaterEffectSplash1, WaterEffectTrail1)

class InnerTransformItem {
public:
    // A default item already reads as a `LookPoint`, so its kind alone does not show that it was
    // filled in.
    InnerTransformItem() = default;
    InnerTransformItem(InnerTransformEnum type, engine::Transform* transform)
        : transformType(type), transformValue(transform) {}

    InnerTransformEnum TransformType() const { return transformType; }
    engine::Transform* TransformValue() const { return transformValue.Get(); }
    // Replaces the transform and leaves the kind as it was.
    void SetTransformValue(engine::Transform* transform) { transformValue = transform; }

    InnerTransformEnum transformType = InnerTransformEnum::LookPoint;
    engine::Ref<engine::Transform> transformValue;
};
