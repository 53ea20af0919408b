// `GameObjectExtensions`: two queries on scene objects shared by the interface code.
#pragma once

#include <cstdint>

namespace engine {
class GameObject;
}

namespace GameObjectExtensions {

// Switched on itself and under parents that are all switched on.
bool GetActive(const engine::GameObject* object);
// Whether the bit of the object's layer (modulo 32) is set in `mask`.
bool IsLayerInMask(const engine::GameObject& object, std::int32_t mask);

}  // namespace GameObjectExtensions
