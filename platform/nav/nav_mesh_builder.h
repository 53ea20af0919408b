// Bakes a navigation mesh from world-space triangles: voxelises them tile by tile for the agent of
// the settings, keeps each tile's walkable layers (which obstacles carve later) and builds the
// mesh tiles from them. Takes about a second for a large map, so it runs once, at scene load or
// offline; any thread, one bake per call.
#pragma once

#include <optional>
#include <string>

#include "platform/nav/nav_mesh_build_settings.h"
#include "platform/nav/nav_mesh_data.h"
#include "platform/nav/nav_mesh_source.h"

namespace nav {

// Nothing, with `error` set, for settings out of range or a source without walkable ground.
std::optional<NavMeshData> BakeNavMesh(const NavMeshSource& source, const NavMeshBuildSettings& settings,
                                       std::string& error);

}  // namespace nav
