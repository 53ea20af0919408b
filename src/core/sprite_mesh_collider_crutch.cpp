/*
 * Wakes with its object, finds the mesh collider and the mesh filter beside it, and fills the one
 * from the other.
 */
#include "src/core/sprite_mesh_collider_crutch.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"

KR_COMPONENT(spriteMeshColliderCrutch);

void spriteMeshColliderCrutch::Awake() {
    auto* collider = gameObject()->GetComponent<physics::MeshCollider>();
    const auto* filter = gameObject()->GetComponent<render::MeshFilter>();
    // `||` stops at the first true test, so `sharedMesh()` is asked only of a filter that exists,
    // and the dereference below has a mesh.
    if (collider == nullptr || filter == nullptr || !filter->sharedMesh()) {
        engine::Debug::LogError("spriteMeshColliderCrutch: " + gameObject()->name() + " needs a mesh collider and a mesh filter with a mesh");
        return;
    }
    const render::Mesh& mesh = *filter->sharedMesh();
    collider->SetMesh(mesh.vertices(), mesh.triangles());
}
