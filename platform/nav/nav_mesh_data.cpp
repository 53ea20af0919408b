/*
 * Turns a NavMeshData into bytes and back. Encoding appends the fields in a fixed order, then the
 * two blob lists, then a digest of just those bytes. Decoding compares the digest, then reads in
 * the same order, checks the ranges and judges each blob against the grid that the fields
 * describe. Nothing in the stream names a field, so the two functions must change together.
 * Failures after the digest are marked in the reader, which is asked once at the end.
 */
#include "platform/nav/nav_mesh_data.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/sha512.h"
#include "platform/nav/nav_tile_check.h"
#include "platform/net/reader.h"

namespace nav {
namespace {

constexpr std::array<uint8_t, 4> kMagic{'K', 'R', 'N', 'M'};
// Decoding accepts exactly this number, so a change of the layout needs a new one, after which
// files with the old number are refused.
constexpr uint32_t kVersion = 1;
// The digest at the end: a u32 length and the 128 hex digits of SHA-512.
constexpr size_t kDigestSize = 4 + 128;

std::string DigestOf(std::span<const uint8_t> bytes) {
    return engine::Sha512Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Two blobs of 3 and 5 bytes become 4 + (4 + 3) + (4 + 5) = 20 bytes.
void WriteBlobs(const std::vector<std::vector<uint8_t>>& blobs, net::Writer& out) {
    out.WriteU32(static_cast<uint32_t>(blobs.size()));
    for (const auto& blob : blobs) {
        out.WriteU32(static_cast<uint32_t>(blob.size()));
        out.WriteBytes(blob);
    }
}

// Stops at the first blob that fails. Those read before it stay in `blobs`, which does no harm as
// the decoder then returns nothing.
template <class Check>
void ReadBlobs(net::Reader& in, const char* what, std::vector<std::vector<uint8_t>>& blobs, Check&& isSound) {
    // Each blob takes at least the four bytes of its length, hence the 4 here; its content is
    // counted in single bytes, hence the 1 below.
    const uint32_t count = in.ReadCount(4);
    blobs.reserve(count);
    for (uint32_t i = 0; i < count && in.Ok(); ++i) {
        const uint32_t size = in.ReadCount(1);
        const auto bytes = in.ReadBytes(size);
        if (!in.Ok()) return;
        if (!isSound(bytes)) {
            in.Fail(fmt::format("{0} {1} is damaged", what, i));
            return;
        }
        blobs.emplace_back(bytes.begin(), bytes.end());
    }
}

// Refuses zero, infinity and NaN as well as negative numbers.
bool IsPositive(float value) { return std::isfinite(value) && value > 0.0f; }

// Voxels of a centimetre to a kilometre: finer ones would make a query walk millions of tiles.
constexpr float kMinCell = 0.01f;
constexpr float kMaxCell = 1000.0f;

}  // namespace

void EncodeNavMeshData(const NavMeshData& data, net::Writer& out) {
    // The writer may already hold other data: with 10 bytes in it, the digest covers byte 10
    // onwards, as the decoder sees only this mesh's bytes.
    const size_t start = out.Bytes().size();
    out.WriteBytes(kMagic);
    out.WriteU32(kVersion);
    out.WriteF32(data.origin.x);
    out.WriteF32(data.origin.y);
    out.WriteF32(data.origin.z);
    out.WriteF32(data.cellSize);
    out.WriteF32(data.cellHeight);
    out.WriteI32(data.tileSize);
    out.WriteF32(data.agentRadius);
    out.WriteF32(data.agentHeight);
    out.WriteF32(data.agentClimb);
    out.WriteI32(data.maxObstacles);
    WriteBlobs(data.layers, out);
    WriteBlobs(data.tiles, out);
    // The digest is computed before the string is appended, so it covers everything up to the last
    // tile but not itself.
    out.WriteString(DigestOf(std::span(out.Bytes()).subspan(start)));
}

// The span must end exactly where the encoded data ends, since the digest is looked for in its
// last 132 bytes.
std::optional<NavMeshData> DecodeNavMeshData(std::span<const uint8_t> file, std::string& error) {
    // The digest first: a damaged file is refused before anything in it is trusted.
    if (file.size() < kDigestSize) {
        error = "no digest";
        return std::nullopt;
    }
    // Of a 1000-byte file, the first 868 are hashed and the last 132 hold the stored digest.
    const auto bytes = file.first(file.size() - kDigestSize);
    net::Reader tail(file.last(kDigestSize));
    if (tail.ReadString() != DigestOf(bytes)) {
        error = "the digest does not match";
        return std::nullopt;
    }
    net::Reader in(bytes);
    const auto magic = in.ReadBytes(kMagic.size());
    // Ok is asked first because std::equal finds an empty range equal to anything.
    if (in.Ok() && !std::equal(magic.begin(), magic.end(), kMagic.begin())) in.Fail("no navigation mesh mark");
    // The read stands left of the && so that it happens in every case; the Ok test keeps a wrong
    // version from being reported over an earlier failure.
    if (in.ReadU32() != kVersion && in.Ok()) in.Fail("unknown version");
    NavMeshData data;
    data.origin.x = in.ReadF32();
    data.origin.y = in.ReadF32();
    data.origin.z = in.ReadF32();
    data.cellSize = in.ReadF32();
    data.cellHeight = in.ReadF32();
    data.tileSize = in.ReadI32();
    data.agentRadius = in.ReadF32();
    data.agentHeight = in.ReadF32();
    data.agentClimb = in.ReadF32();
    data.maxObstacles = in.ReadI32();
    if (in.Ok()) {
        // Comparisons with NaN are false, so this test and the next refuse it without a separate
        // check.
        const auto near = [](float v) { return std::fabs(v) <= kMaxNavCoordinate; };
        const auto cell = [](float v, float least) { return v >= least && v <= kMaxCell; };
        // The >= tests let an infinite radius or climb through; the finite sum catches both.
        const bool agentSound = data.agentRadius >= 0.0f && IsPositive(data.agentHeight) && data.agentClimb >= 0.0f &&
                                std::isfinite(data.agentRadius + data.agentClimb + data.agentHeight);
        if (!near(data.origin.x) || !near(data.origin.y) || !near(data.origin.z)) {
            in.Fail("origin");
        } else if (!cell(data.cellSize, kMinCell) || !cell(data.cellHeight, kMinCell * 0.5f)) {
            in.Fail("cell size");
        } else if (data.tileSize < 8 || data.tileSize > 255) {
            in.Fail("tile size");
        } else if (!agentSound) {
            in.Fail("agent");
        } else if (data.maxObstacles < 0 || data.maxObstacles > 0xFFFF) {
            in.Fail("obstacle count");
        }
    }
    // A tile's edge in world units is cells times cell size: 64 cells of 0.25 make 16.
    const TileGrid grid{data.origin.x, data.origin.z, static_cast<float>(data.tileSize) * data.cellSize, data.tileSize};
    ReadBlobs(in, "layer", data.layers, [&grid](std::span<const uint8_t> blob) { return IsSoundLayer(blob, grid); });
    ReadBlobs(in, "tile", data.tiles, [&grid](std::span<const uint8_t> blob) { return IsSoundMeshTile(blob, grid); });
    if (in.Ok() && !in.AtEnd()) in.Fail("bytes after the tiles");
    // The bake always stores the finished tiles; a file without them would be built from its
    // layers alone.
    if (in.Ok() && data.tiles.empty() && !data.layers.empty()) in.Fail("no mesh tiles");
    if (!in.Ok()) {
        error = in.Error();
        return std::nullopt;
    }
    return data;
}

}  // namespace nav
