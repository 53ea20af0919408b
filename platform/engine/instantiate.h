// Copies of templates and of live objects: the copy is a new root (or a child of `parent`) named
// after the original with "(Clone)" appended, its references to objects and
// components inside the original point into the copy, and its active behaviours get Awake and
// OnEnable before the call returns. Main thread only, with a running Runtime.
#pragma once

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"

namespace engine {

class GameObject;
class ObjectTemplate;
class Transform;

// Keeps the template root's local position and rotation (under `parent` when given).
GameObject* Instantiate(const ObjectTemplate& original, Transform* parent = nullptr);
// At the world position and rotation.
GameObject* Instantiate(const ObjectTemplate& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

// Without a parent the copy takes the original's world position and rotation; under a parent, its
// local ones. Only registered components and their stored fields are copied.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace engine
