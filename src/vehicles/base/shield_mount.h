// `ShieldMount`: a vehicle that carries its shield at a point of its own rather than on its body
// (the Zundrak tank's `MiddleBottomPoint`); the Zundrak shield item looks for it on its owner.
// Main thread only.
#pragma once

namespace engine {
class Transform;
}

class ShieldMount {
public:
    virtual ~ShieldMount() = default;
    // Null when the vehicle has none.
    virtual engine::Transform* MiddleBottomPoint() const = 0;
};
