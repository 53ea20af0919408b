// `CameraObstacleController`: hides the mesh renderers of scenery that comes within `radius` of
// the component and shows them again once it is out of reach. With texts in
// `hideOnlyNameContains`, only objects whose name holds one of them are hidden. A component on the
// camera; main thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace physics {
class Collider;
}

class CameraObstacleController : public engine::Behaviour {
public:
    // Colliders taken in reach per frame.
    static constexpr std::size_t kMaxInReach = 64;

    void Awake() override;
    void Update() override;

    float radius = 0.0f;
    std::vector<std::string> hideOnlyNameContains;

private:
    bool IsExcluded(const physics::Collider& collider) const;
    void SetRenderersEnabled(physics::Collider& collider, bool enabled) const;
    bool IsStored(const physics::Collider* collider) const;

    std::vector<engine::Ref<physics::Collider>> storedColliders;
    std::array<physics::Collider*, kMaxInReach> inReach{};
};
