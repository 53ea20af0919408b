/*
 * Hides scenery around the component by an overlap sphere each frame and brings it back once the
 * sphere no longer touches it. Update compares the fresh overlap result with storedColliders, the
 * list carried over from earlier frames, and switches renderers on both sides of that difference.
 * Awake has to run first, because the capacity it reserves is also the limit up to which Update
 * adds to the list.
 */
#include "src/fx/cameras/camera_obstacle_controller.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"

KR_COMPONENT(CameraObstacleController, KR_FIELD(radius), KR_FIELD(hideOnlyNameContains));

namespace {

// Walks the tree itself: a per-frame list of renderers would allocate.
void SetMeshRenderersEnabled(engine::Transform& node, bool enabled) {
    if (auto* renderer = node.gameObject()->GetComponent<render::MeshRenderer>();
        renderer != nullptr && renderer->enabled() != enabled) {
        renderer->SetEnabled(enabled);
    }
    for (int i = 0; i < node.childCount(); ++i) SetMeshRenderersEnabled(*node.GetChild(i), enabled);
}

}  // namespace

void CameraObstacleController::Awake() { storedColliders.reserve(kMaxInReach); }

// An empty list excludes nothing. Otherwise one matching part is enough, and the match is
// case-sensitive: "Tree" accepts "Tree_02" but not "tree_02".
bool CameraObstacleController::IsExcluded(const physics::Collider& collider) const {
    if (hideOnlyNameContains.empty()) return false;
    const std::string& name = collider.gameObject()->name();
    return std::none_of(hideOnlyNameContains.begin(), hideOnlyNameContains.end(),
                        [&](const std::string& part) { return name.find(part) != std::string::npos; });
}

void CameraObstacleController::SetRenderersEnabled(physics::Collider& collider, bool enabled) const {
    if (!IsExcluded(collider)) SetMeshRenderersEnabled(*collider.transform(), enabled);
}

bool CameraObstacleController::IsStored(const physics::Collider* collider) const {
    return std::any_of(storedColliders.begin(), storedColliders.end(),
                       [&](const engine::Ref<physics::Collider>& stored) { return stored.Get() == collider; });
}

void CameraObstacleController::Update() {
    const int count = physics::Physics::OverlapSphereNonAlloc(transform()->position(), radius, inReach);
    const std::span<physics::Collider*> now(inReach.data(), static_cast<std::size_t>(count));
    // Destroyed colliders must go before the loops below, which dereference each stored reference.
    std::erase_if(storedColliders, [](const engine::Ref<physics::Collider>& stored) { return !stored; });
    for (physics::Collider* collider : now) SetRenderersEnabled(*collider, false);
    // A collider that left stays stored until the sphere is empty, so this may ask for it again on
    // later frames; renderers already on are then left untouched.
    for (const engine::Ref<physics::Collider>& stored : storedColliders) {
        if (std::find(now.begin(), now.end(), stored.Get()) == now.end()) SetRenderersEnabled(*stored, true);
    }
    if (now.empty()) {
        storedColliders.clear();
        return;
    }
    for (physics::Collider* collider : now) {
        if (!IsStored(collider) && storedColliders.size() < storedColliders.capacity()) storedColliders.emplace_back(collider);
    }
}
