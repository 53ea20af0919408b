// A baked navigation mesh as it is stored in a content file: the grid it was baked on, the agent it
// was made for, the tile layers that obstacles carve and the finished mesh tiles, so that a scene
// that loads it starts without baking. Made by the bake, read back by DecodeNavMeshData; a plain
// value, any thread.
//
// File layout (integers and floats big-endian; each blob is the navigation library's own tile
// structure in the host's byte order, little-endian on the machines the client runs on):
//
//   "KRNM" | u32 version = 1
//   f32 origin x, y, z | f32 cellSize | f32 cellHeight | i32 tileSize (cells)
//   f32 agentRadius | f32 agentHeight | f32 agentClimb | i32 maxObstacles
//   u32 layerCount, then per layer: u32 byteCount, bytes   (a tile layer: header, height/area/link grids)
//   u32 tileCount,  then per tile:  u32 byteCount, bytes   (a mesh tile: header, vertices, polygons, ...)
//   u32 128, then the SHA-512 of everything before it as 128 lower-case hex digits
//
// The digest keeps a damaged file out; the mesh tiles are checked as well, since the library reads
// them by the counts they hold, while the layers' grids are taken as the digest vouches for them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/vector3.h"
#include "platform/net/writer.h"

namespace nav {

struct NavMeshData {
    engine::Vector3 origin;
    float cellSize = 0.0f;
    float cellHeight = 0.0f;
    int32_t tileSize = 0;
    float agentRadius = 0.0f;
    float agentHeight = 0.0f;
    float agentClimb = 0.0f;
    int32_t maxObstacles = 0;
    std::vector<std::vector<uint8_t>> layers;
    std::vector<std::vector<uint8_t>> tiles;
};

void EncodeNavMeshData(const NavMeshData& data, net::Writer& out);
// The data, or nothing with `error` naming what failed: a digest that does not match, a wrong mark
// or version, a value out of range, a count the input cannot hold, a layer or tile whose inner
// sizes or indexes do not fit.
std::optional<NavMeshData> DecodeNavMeshData(std::span<const uint8_t> bytes, std::string& error);

}  // namespace nav
