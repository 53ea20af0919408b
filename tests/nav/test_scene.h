// The small navigation scene of the tests, made of source objects: 40 x 40 m of ground at y 0, a
// wall along z 0 from x -20 to 10 (so paths go round its end at x 10), a "Jump" strip in that gap,
// a platform 2 m high in the north-west corner reached by a ramp, and an island at x 40..50 that
// nothing reaches. Helpers make the objects; the surface is left to the test. Test thread only.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/vector3.h"
#include "platform/nav/nav_mesh_build_settings.h"
#include "platform/nav/nav_mesh_surface.h"

namespace nav_test {

// An agent of 0.5 m on a grid of 0.25 m voxels in tiles of 8 m.
nav::NavMeshBuildSettings TestSettings();

engine::GameObject* MakeBox(const char* name, engine::Vector3 center, engine::Vector3 size, float yawDegrees = 0.0f,
                            int area = 0);
void MakeTestScene();
// A surface with the test settings, built at once.
nav::NavMeshSurface* MakeSurface();

}  // namespace nav_test
