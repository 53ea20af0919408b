#include "platform/ui/hit_box.h"

#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"

namespace ui {

bool HitBox::ContainsWorldPoint(engine::Vector3 world) const {
    // Take the point at the box's own depth, so a tilted parent does not push it out in z.
    const engine::Vector3 centre = transform()->TransformPoint(center);
    const engine::Vector3 local = transform()->InverseTransformPoint({world.x, world.y, centre.z});
    return std::fabs(local.x - center.x) <= std::fabs(size.x) * 0.5f &&
           std::fabs(local.y - center.y) <= std::fabs(size.y) * 0.5f;
}

float HitBox::WorldDepth() const { return transform()->TransformPoint(center).z; }

KR_COMPONENT(HitBox, KR_FIELD(center), KR_FIELD(size));

}  // namespace ui
