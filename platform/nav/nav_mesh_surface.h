// The scene's navigation mesh: bakes it from the scene's static colliders (triggers aside) and
// navigation sources on the chosen layers when the scene starts (or loads the stored mesh given in
// `navMeshData` in its place, so the scene starts without baking) and makes it the mesh that
// NavMesh queries. It also runs the obstacles' carving: batched once per fixed step, and once a
// frame for obstacles switched off or on since.
// The scene's single instance while it exists; owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/behaviour.h"
#include "platform/engine/text_asset.h"
#include "platform/nav/nav_mesh_build_settings.h"
#include "platform/nav/nav_mesh_data.h"

namespace nav {

class TiledNavMesh;

class NavMeshSurface : public engine::Behaviour {
public:
    NavMeshBuildSettings settings;
    // Objects on these layers are baked.
    int32_t layerMask = -1;
    // A stored mesh (the bytes of EncodeNavMeshData); baking is the fallback when it does not read.
    std::shared_ptr<engine::TextAsset> navMeshData;

    NavMeshSurface();
    ~NavMeshSurface() override;

    static NavMeshSurface* Instance();

    // Loads or bakes the mesh and makes it the live one; false, with the reason logged, when
    // there is none (the queries then find nothing).
    bool BuildNavMesh();
    // The baked or loaded data (what a content file stores); null before a mesh is built.
    const NavMeshData* data() const { return m_data ? &*m_data : nullptr; }
    TiledNavMesh* mesh() const { return m_mesh.get(); }

    // Makes this the instance.
    void Awake() override;
    // Builds the mesh when nothing has built it yet.
    void Start() override;
    void FixedUpdate() override;
    // Carves or restores what obstacles switched off or on asked for since the last step.
    void Update() override;
    // Gives up being the instance; the mesh leaves the queries with the component.
    void OnDestroy() override;

private:
    std::optional<NavMeshData> LoadStored();
    std::optional<NavMeshData> BakeScene();

    std::optional<NavMeshData> m_data;
    std::unique_ptr<TiledNavMesh> m_mesh;
};

}  // namespace nav
