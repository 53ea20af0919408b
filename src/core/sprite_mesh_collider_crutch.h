// `spriteMeshColliderCrutch`: hands the shared mesh of the mesh filter on its object to the mesh
// collider on the same object when it wakes, so the collider takes the drawn shape. Owned by its
// object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class spriteMeshColliderCrutch : public engine::Behaviour {
public:
    // One error line when the object has no mesh collider, no mesh filter or no mesh in it.
    void Awake() override;
};
