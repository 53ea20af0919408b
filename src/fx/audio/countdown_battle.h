// `CountdownBattle`: what the end-of-battle countdown reads of the battle: the whole seconds left
// and the own vehicle's transform. Installed through `UpwardLink` by the battle; without it there
// is no battle: the seconds never run down and there is no own vehicle. Main thread only.
#pragma once

#include <cstdint>
#include <limits>

namespace engine {
class Transform;
}

class CountdownBattle {
public:
    virtual ~CountdownBattle() = default;

    virtual std::int32_t TimeRemaining() const { return std::numeric_limits<std::int32_t>::max(); }
    // Null when there is no own vehicle.
    virtual engine::Transform* MyVehicle() const { return nullptr; }
};
