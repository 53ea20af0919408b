// `ColliderExtensions`: component queries on a collider for the guided weapons' hit filters.
// Stateless; main thread only.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"

namespace ColliderExtensions {

// The collider's own object carries a T.
template <class T>
bool HasComponent(const physics::Collider& collider) {
    return collider.gameObject()->GetComponent<T>() != nullptr;
}

// The collider's object or one of its ancestors carries a T.
template <class T>
bool HasComponentInParent(const physics::Collider& collider) {
    return collider.gameObject()->GetComponentInParent<T>() != nullptr;
}

}  // namespace ColliderExtensions
