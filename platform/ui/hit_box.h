// The box that a clickable item is touched through: a centre and a size in its object's local
// space, tested in x and y (z only orders overlapping boxes). The toolkit's own collider, apart
// from the physics world, so touching an interface never depends on physics. A behaviour (its
// enabled flag switches touches off); main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/bounds.h"
#include "platform/engine/vector3.h"

namespace ui {

class HitBox : public engine::Behaviour {
public:
    engine::Vector3 center;
    engine::Vector3 size{1.0f, 1.0f, 0.0f};

    // True when the world point, taken into the box's local space, lies inside it in x and y.
    bool ContainsWorldPoint(engine::Vector3 world) const;
    // Depth of the box's centre in the world (smaller is nearer the interface camera).
    float WorldDepth() const;
    engine::Bounds LocalBounds() const { return {center, size}; }
};

}  // namespace ui
