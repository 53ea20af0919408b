// `ShadowPlane`: a flat shadow laid on the ground under the object it shades (its parent), used
// below the ultra level or where the hangar forces it. Every frame it casts one line down from its
// parent and lies on the hit surface, turned by the parent's heading; on ground tilted more than
// 5 degrees from the parent's own up it moves but keeps its orientation. A component; main thread.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/vector3.h"

class ShadowPlane : public engine::Behaviour {
public:
    static constexpr std::int32_t SHADOW_PLANE_MAX_QUALITY_LEVEL = 3;
    static constexpr float MAX_ANGLE = 5.0f;

    static bool IsRequired();

    // Destroys its object when the plane is not required.
    void Start() override;
    void Update() override;

    float correctHeight = 0.05f;
    std::int32_t ShadowLayer = 0;
    engine::Vector3 start;
    engine::Vector3 end;
};
