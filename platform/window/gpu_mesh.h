// A mesh in GPU buffers: positions and triangle indices, drawn instanced with the per-instance
// model matrix and colour of the shared instance buffer. Made once per shape or per source mesh
// and reused every frame; main thread, with the window's GL context current.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/vector3.h"

namespace window {

// One instance as the vertex shader reads it: a column-major model matrix and a colour.
struct Instance {
    float model[16];
    float color[4];
};

struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
};

// Uploads the triangles and ties the vertex array to `instanceBuffer`'s instances; replaces what
// `mesh` held.
void Upload(GpuMesh& mesh, std::span<const engine::Vector3> positions, std::span<const int32_t> indices,
            unsigned instanceBuffer);
void Release(GpuMesh& mesh);
// Draws `count` instances starting at `first` of the instance buffer the mesh was tied to.
void DrawInstances(const GpuMesh& mesh, unsigned instanceBuffer, int first, int count);

// Unit shapes around the origin: a cube of side 1, a sphere of diameter 1, and a cylinder of
// diameter 1 and height 1 along y.
void UnitCube(std::vector<engine::Vector3>& positions, std::vector<int32_t>& indices);
void UnitSphere(std::vector<engine::Vector3>& positions, std::vector<int32_t>& indices);
void UnitCylinder(std::vector<engine::Vector3>& positions, std::vector<int32_t>& indices);

}  // namespace window
