// The small value types of the physics API: force modes, detection modes, body constraints, the
// trigger option of queries and the combine rules of materials, with the engine's numbering (stored
// fields hold the numbers). Any thread.
#pragma once

#include <cstdint>

namespace physics {

enum class ForceMode : int32_t { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

enum class CollisionDetectionMode : int32_t { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

// Flags: frozen axes of a body, in world space.
enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints value, RigidbodyConstraints flag) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

// Whether a query reports triggers: the global setting (Physics::queriesHitTriggers), never, always.
enum class QueryTriggerInteraction : int32_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

// How the values of two touching materials combine; the higher rule of the two wins
// (Average < Minimum < Multiply < Maximum).
enum class PhysicMaterialCombine : int32_t { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };

}  // namespace physics
