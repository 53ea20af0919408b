// Stored navigation meshes: the input is a file without its digest, which is added here so the
// checks behind it are reached. Whatever decodes must load and answer queries without reading out
// of bounds. (Carving reads the layers' grids, which only the digest vouches for, so it is left out.)
// Seeds are stored meshes: the bytes of EncodeNavMeshData of any bake, less their last 132.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/sha512.h"
#include "platform/nav/nav_mesh_data.h"
#include "platform/nav/tiled_nav_mesh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    net::Writer file;
    file.WriteBytes(std::span(data, size));
    file.WriteString(engine::Sha512Hex(std::string_view(reinterpret_cast<const char*>(data), size)));
    std::string error;
    const auto decoded = nav::DecodeNavMeshData(file.Bytes(), error);
    if (!decoded) return 0;
    auto mesh = nav::TiledNavMesh::Create(*decoded, error);
    if (!mesh) return 0;
    const engine::Vector3 lo = mesh->bounds().min(), hi = mesh->bounds().max();
    std::vector<engine::Vector3> corners;
    mesh->FindPath(lo, hi, -1, corners);
    nav::NavMeshHit hit;
    mesh->SamplePosition(mesh->bounds().center, 1000.0f, -1, hit);
    mesh->Raycast(lo, hi, -1, hit);
    mesh->AreaMaskAt(hi);
    return 0;
}
