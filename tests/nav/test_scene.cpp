/*
 * Lays out a fixed world of box and mesh sources for the navigation tests and makes the surface
 * that bakes it. MakeTestScene places the sources, and MakeSurface sets the settings and builds
 * straight away, so the scene has to be made first.
 */
#include "tests/nav/test_scene.h"

#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/nav/nav_area.h"
#include "platform/nav/scene_sources.h"

namespace nav_test {

nav::NavMeshBuildSettings TestSettings() {
    nav::NavMeshBuildSettings settings;
    settings.agentRadius = 0.5f;
    settings.voxelSize = 0.25f;
    // Counted in voxels: 32 x 0.25 m gives the 8 m tile, so a new voxelSize changes the tile as
    // well.
    settings.tileSize = 32;
    return settings;
}

engine::GameObject* MakeBox(const char* name, engine::Vector3 center, engine::Vector3 size, float yawDegrees,
                            int area) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetPosition(center);
    object->transform()->SetRotation(engine::Quaternion::Euler(0.0f, yawDegrees, 0.0f));
    auto* box = object->AddComponent<nav::NavMeshSourceBox>();
    box->size = size;
    box->area = area;
    return object;
}

void MakeTestScene() {
    // The centre is half the height below zero, which puts the top face at -0.5 + 1.0 / 2 = 0.
    MakeBox("Ground", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
    MakeBox("Wall", {-5.0f, 1.5f, 0.0f}, {30.0f, 3.0f, 1.0f});
    MakeBox("Platform", {-15.0f, 1.0f, 15.0f}, {10.0f, 2.0f, 10.0f});
    MakeBox("Island", {45.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});

    auto* ramp = engine::GameObject::Create("Ramp")->AddComponent<nav::NavMeshSourceMesh>();
    // The upper edge meets the platform's east face at x -10 and its top at y 2; the lower edge
    // touches the ground at x -2, a fall of 2 m over 8 m.
    ramp->vertices = {{-10.0f, 2.0f, 12.0f}, {-10.0f, 2.0f, 18.0f}, {-2.0f, 0.0f, 18.0f}, {-2.0f, 0.0f, 12.0f}};
    ramp->triangles = {0, 1, 2, 0, 2, 3};

    auto* jump = engine::GameObject::Create("JumpStrip")->AddComponent<nav::NavMeshSourceMesh>();
    // Runs from the wall's end at x 10 to the ground's edge at x 20, lifted 0.05 m, less than one
    // voxel.
    jump->vertices = {{10.0f, 0.05f, -1.0f}, {10.0f, 0.05f, 1.0f}, {20.0f, 0.05f, 1.0f}, {20.0f, 0.05f, -1.0f}};
    jump->triangles = {0, 1, 2, 0, 2, 3};
    jump->area = nav::NavArea::kJump;
}

nav::NavMeshSurface* MakeSurface() {
    auto* surface = engine::GameObject::Create("NavMesh")->AddComponent<nav::NavMeshSurface>();
    surface->settings = TestSettings();
    surface->BuildNavMesh();
    return surface;
}

}  // namespace nav_test
