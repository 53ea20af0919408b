// `SphereContacts`: what a guided weapon's hit sphere holds in one frame: the colliders of its mask
// and, where the weapon heeds flares, the flare entries among them (one per collider whose own
// object carries a `FlareVY`). Fixed arrays, filled anew by each `Gather`; main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/engine/vector3.h"

namespace physics {
class Collider;
}
class FlareVY;

class SphereContacts {
public:
    // Colliders one sphere test looks at; vehicles have a handful each.
    static constexpr std::size_t kCapacity = 64;

    // False, and empty, when nothing of the mask lies in the sphere; the lists are built only when
    // something does.
    bool Gather(engine::Vector3 center, float radius, std::int32_t mask, bool withFlares);

    std::span<physics::Collider* const> Colliders() const { return {colliders.data(), colliderCount}; }
    std::span<FlareVY* const> Flares() const { return {flares.data(), flareCount}; }

private:
    std::array<physics::Collider*, kCapacity> colliders{};
    std::size_t colliderCount = 0;
    std::array<FlareVY*, kCapacity> flares{};
    std::size_t flareCount = 0;
};
