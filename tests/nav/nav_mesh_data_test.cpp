/*
 * Checks the file format of baked navigation meshes: its exact bytes, the round trip through
 * encoder and decoder, and the refusal of damaged files. A file is a header, the layers, the tiles
 * and last a digest over what precedes it. The decoder compares the digest before it looks at the
 * content, so tests of the deeper checks must give their damaged data a matching digest, either by
 * encoding a damaged NavMeshData or through Resealed.
 */
#include "platform/nav/nav_mesh_data.h"

#include <cstring>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourTileCacheBuilder.h>
#include <gtest/gtest.h>

#include "platform/engine/quaternion.h"
#include "platform/engine/sha512.h"
#include "platform/nav/nav_area.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_builder.h"
#include "platform/nav/tiled_nav_mesh.h"
#include "tests/testing/hex.h"

namespace {

using nav::NavMeshData;

// 4 x 4 m of ground in one tile of 8 voxels: a file of a few hundred bytes.
NavMeshData TinyMesh() {
    // The box covers 0 to 4 m in x and z, and a tile of 8 voxels of 0.5 m is 4 m wide, so the
    // ground fills exactly one tile.
    nav::NavMeshSource source;
    source.AddBox({2.0f, -0.5f, 2.0f}, engine::Quaternion::identity(), {4.0f, 1.0f, 4.0f}, nav::NavArea::kWalkable);
    nav::NavMeshBuildSettings settings;
    settings.agentRadius = 0.25f;
    settings.voxelSize = 0.5f;
    settings.tileSize = 8;
    std::string error;
    auto data = nav::BakeNavMesh(source, settings, error);
    // EXPECT and not ASSERT, since GoogleTest's fatal assertions need a function that returns
    // void.
    EXPECT_TRUE(data) << error;
    return data ? *data : NavMeshData{};
}

std::vector<uint8_t> Encode(const NavMeshData& data) {
    net::Writer out;
    nav::EncodeNavMeshData(data, out);
    return out.Take();
}

// The file of `bytes` (a file with its digest) after `change`, sealed with a digest that matches.
std::vector<uint8_t> Resealed(std::vector<uint8_t> bytes, void (*change)(std::vector<uint8_t>&)) {
    // The trailer is 132 bytes: a 4-byte length and the 128 hex digits of the SHA-512. It is cut
    // off first, so `change` sees only the content and the new digest covers the changed bytes.
    bytes.resize(bytes.size() - 132);
    change(bytes);
    net::Writer out;
    out.WriteBytes(bytes);
    out.WriteString(engine::Sha512Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
    return out.Take();
}

// Success becomes a text of its own, so a file accepted by mistake shows up in the comparison as
// "(decoded)" and not as an empty message.
std::string DecodeError(std::span<const uint8_t> bytes) {
    std::string error;
    const auto data = nav::DecodeNavMeshData(bytes, error);
    return data ? std::string("(decoded)") : error;
}

TEST(NavMeshDataTest, HeaderIsWrittenBigEndian) {
    NavMeshData data;
    data.origin = {1.0f, 2.0f, 3.0f};
    data.cellSize = 0.5f;
    data.cellHeight = 0.25f;
    data.tileSize = 16;
    data.agentRadius = 0.5f;
    data.agentHeight = 2.0f;
    data.agentClimb = 0.25f;
    data.maxObstacles = 8;
    const std::vector<uint8_t> bytes = Encode(data);
    // The mark and version take 8 bytes, the origin 12, the cell sizes and tile size 12, the agent
    // 12, the obstacle limit 4 and the two counts 8: 56 in all. Asserted because the checks below
    // index into these ranges.
    ASSERT_EQ(bytes.size(), 56u + 132u);
    EXPECT_EQ(kr_test::Hex(std::span(bytes).first(56)),
              "4B 52 4E 4D 00 00 00 01 "              // "KRNM", version 1
              "3F 80 00 00 40 00 00 00 40 40 00 00 "  // origin 1, 2, 3
              "3F 00 00 00 3E 80 00 00 00 00 00 10 "  // cell 0.5 x 0.25, tiles of 16 cells
              "3F 00 00 00 40 00 00 00 3E 80 00 00 "  // agent radius 0.5, height 2, climb 0.25
              "00 00 00 08 "                          // 8 obstacles
              "00 00 00 00 00 00 00 00");             // no layers, no tiles
    // Then the SHA-512 of those 56 bytes, as a string of 128 hex digits.
    EXPECT_EQ(kr_test::Hex(std::span(bytes).subspan(56, 4)), "00 00 00 80");
    // The digits start at 60, after the 4-byte length at 56. The digest covers the 56 header bytes
    // but not its own length.
    EXPECT_EQ(std::string(bytes.begin() + 60, bytes.end()),
              engine::Sha512Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), 56)));
    // A file with neither layers nor tiles decodes, whereas one with layers and no tiles is
    // refused further down.
    std::string error;
    const auto back = nav::DecodeNavMeshData(bytes, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->tileSize, 16);
    EXPECT_EQ(back->maxObstacles, 8);
    EXPECT_FLOAT_EQ(back->origin.z, 3.0f);
}

TEST(NavMeshDataTest, BakedMeshRoundTripsAndLoadsIntoAWorkingMesh) {
    const NavMeshData data = TinyMesh();
    ASSERT_EQ(data.layers.size(), 1u);
    ASSERT_EQ(data.tiles.size(), 1u);
    std::string error;
    const auto back = nav::DecodeNavMeshData(Encode(data), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->layers, data.layers);
    EXPECT_EQ(back->tiles, data.tiles);
    // Comparing the encoded bytes also covers the header fields, which the two checks above leave
    // out.
    EXPECT_EQ(Encode(*back), Encode(data));

    // Built from the decoded copy, so it is the data that went through the file that has to work.
    auto mesh = nav::TiledNavMesh::Create(*back, error);
    ASSERT_TRUE(mesh) << error;
    nav::NavMesh::SetActive(mesh.get());
    nav::NavMeshPath path;
    EXPECT_TRUE(nav::NavMesh::CalculatePath({1.0f, 0.0f, 1.0f}, {3.0f, 0.0f, 3.0f}, nav::NavArea::kAllAreas, path));
    EXPECT_EQ(path.status(), nav::NavMeshPathStatus::PathComplete);
    nav::NavMesh::SetActive(nullptr);
}

TEST(NavMeshDataTest, EveryTruncationIsRefused) {
    const std::vector<uint8_t> bytes = Encode(TinyMesh());
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_NE(DecodeError(std::span(bytes).first(size)), "(decoded)") << size;
    }
}

// The first two positions tried are 0 and 7, in the mark and the version. They too give the digest
// message, which shows that the digest is checked before either of them. Taking one byte in seven
// keeps the number of decodes down.
TEST(NavMeshDataTest, AnyChangedByteBreaksTheDigest) {
    const std::vector<uint8_t> bytes = Encode(TinyMesh());
    for (size_t i = 0; i < bytes.size(); i += 7) {
        std::vector<uint8_t> damaged = bytes;
        damaged[i] ^= 0x10;
        EXPECT_EQ(DecodeError(damaged), "the digest does not match") << i;
    }
}

// Damage under a digest that matches, as a file written wrongly in the first place would carry.
TEST(NavMeshDataTest, DamagedFilesAreRefusedWithWhatFailed) {
    const NavMeshData good = TinyMesh();
    const size_t layerHeader = sizeof(dtTileCacheLayerHeader);
    // Copied out with memcpy, because the tile is a plain byte vector and the header must not be
    // read through a cast pointer.
    const auto header = [&] {
        dtMeshHeader h;
        std::memcpy(&h, good.tiles[0].data(), sizeof(h));
        return h;
    }();
    // Follows Detour's tile layout: header, vertices of three floats (12 bytes), polygons, links,
    // then the detail meshes, each section padded to 4 bytes. The offsets depend on the counts in
    // the header, so they are computed from the baked tile.
    const size_t firstVertex = static_cast<size_t>(dtAlign4(sizeof(dtMeshHeader)));
    const size_t firstPoly = firstVertex + static_cast<size_t>(dtAlign4(12 * header.vertCount));
    const size_t firstDetail =
        firstPoly + static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(dtPoly)) * header.polyCount) +
                                        dtAlign4(static_cast<int>(sizeof(dtLink)) * header.maxLinkCount));
    // The bytes go into the tile as they lie in memory, lowest byte first: {5, 0, 0, 0} makes the
    // tile's x 5. Unlike the file header, the tile content is not big-endian.
    const struct {
        const char* what;
        size_t offset;
        std::vector<uint8_t> bytes;
    } tileDamage[] = {
        {"tile outside its cell of the grid", offsetof(dtMeshHeader, x), {5, 0, 0, 0}},
        {"polygon vertex out of range", firstPoly + offsetof(dtPoly, verts), {0xFF, 0xFF}},
        {"polygon without detail triangles", firstDetail + offsetof(dtPolyDetail, triCount), {0}},
        // 1e20f: squared distances to it would overflow.
        {"vertex far out", firstVertex, {0xEC, 0x78, 0xAD, 0x60}},
    };
    for (const auto& c : tileDamage) {
        NavMeshData damaged = good;
        std::memcpy(damaged.tiles[0].data() + c.offset, c.bytes.data(), c.bytes.size());
        EXPECT_EQ(DecodeError(Encode(damaged)), "tile 0 is damaged") << c.what;
    }

    // The header size is passed as an argument because a lambda that captures cannot convert to a
    // function pointer. After the layer header come heights, areas and links, 64 bytes each for 8
    // x 8 cells, so 2 * 64 is the link byte of cell 0. Its lowest bit links towards x - 1, which
    // is off the grid.
    const struct {
        const char* what;
        void (*damage)(NavMeshData&, size_t);
        const char* error;
    } cases[] = {
        {"layer mark", [](NavMeshData& d, size_t) { d.layers[0][0] ^= 0xFF; }, "layer 0 is damaged"},
        {"layer cut short", [](NavMeshData& d, size_t) { d.layers[0].pop_back(); }, "layer 0 is damaged"},
        {"layer link off the grid",
         [](NavMeshData& d, size_t layerHeaderSize) { d.layers[0][layerHeaderSize + 2 * 64] |= 1; },
         "layer 0 is damaged"},
        {"tile mark", [](NavMeshData& d, size_t) { d.tiles[0][0] ^= 0xFF; }, "tile 0 is damaged"},
        {"tile longer than its sections", [](NavMeshData& d, size_t) { d.tiles[0].resize(d.tiles[0].size() + 4); },
         "tile 0 is damaged"},
    };
    for (const auto& c : cases) {
        NavMeshData damaged = good;
        c.damage(damaged, layerHeader);
        EXPECT_EQ(DecodeError(Encode(damaged)), c.error) << c.what;
    }

    // Mark, version and trailing bytes are written by the encoder itself, so they can only be
    // damaged in the finished bytes. Byte 7 is the low byte of the big-endian version.
    const std::vector<uint8_t> bytes = Encode(good);
    EXPECT_EQ(DecodeError(Resealed(bytes, [](std::vector<uint8_t>& b) { b.push_back(0); })), "bytes after the tiles");
    EXPECT_EQ(DecodeError(Resealed(bytes, [](std::vector<uint8_t>& b) { b[7] = 2; })), "unknown version");
    EXPECT_EQ(DecodeError(Resealed(bytes, [](std::vector<uint8_t>& b) { b[0] = 'X'; })), "no navigation mesh mark");
    NavMeshData layersOnly = good;
    layersOnly.tiles.clear();
    EXPECT_EQ(DecodeError(Encode(layersOnly)), "no mesh tiles");
    // The encoder writes these values as given; it is the decoder that refuses them.
    NavMeshData wrongTile = good;
    wrongTile.tileSize = 300;
    EXPECT_EQ(DecodeError(Encode(wrongTile)), "tile size");
    NavMeshData wrongCell = good;
    wrongCell.cellSize = -1.0f;
    EXPECT_EQ(DecodeError(Encode(wrongCell)), "cell size");
}

}  // namespace
