/*
 * Plugs into the library at three points: its memory, served from a caller's block first and from
 * malloc once that is full; its layer codec, which copies bytes unchanged; and its callbacks for
 * polygon flags and nearest-polygon search. The allocation hooks are plain functions that reach
 * the live object through g_staged, so only one such object can be in use at a time.
 */
#include "platform/nav/detour_adapters.h"

#include <cstdlib>
#include <cstring>

#include <DetourAlloc.h>

namespace nav {
namespace {

StagedLibraryAllocations* g_staged = nullptr;

void* StagedAllocate(size_t size, dtAllocHint) { return g_staged->Allocate(size); }

void StagedFree(void* p) {
    if (!g_staged->Holds(p)) std::free(p);
}

}  // namespace

StagedLibraryAllocations::StagedLibraryAllocations(std::vector<uint8_t>& block)
    : m_block(block.data()), m_capacity(block.size()) {
    // Set before the hooks go in, as they use it without a null check.
    g_staged = this;
    dtAllocSetCustom(StagedAllocate, StagedFree);
}

StagedLibraryAllocations::~StagedLibraryAllocations() {
    // From here the library frees with its default again, which must not get a pointer into the
    // block; Release tells the two apart.
    dtAllocSetCustom(nullptr, nullptr);
    g_staged = nullptr;
}

void* StagedLibraryAllocations::Allocate(size_t size) {
    // Rounds up to a multiple of 16, so a request for 20 takes 32 and the next piece keeps the
    // alignment of the block's start.
    const size_t aligned = (size + 15) & ~size_t{15};
    if (m_top + aligned <= m_capacity) {
        void* p = m_block + m_top;
        m_top += aligned;
        return p;
    }
    m_missing += aligned;
    // As the library's own allocator does.
    return std::malloc(size);
}

bool StagedLibraryAllocations::Holds(const void* p) const {
    const auto at = reinterpret_cast<uintptr_t>(p), start = reinterpret_cast<uintptr_t>(m_block);
    return at >= start && at < start + m_capacity;
}

void StagedLibraryAllocations::Release(void* p) {
    if (!Holds(p)) std::free(p);
}

dtStatus PlainLayerCodec::compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed,
                                   int maxCompressedSize, int* compressedSize) {
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus PlainLayerCodec::decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer,
                                     int maxBufferSize, int* bufferSize) {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

void AreaFlags::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        const int area = AreaIndexOf(polyAreas[i]);
        // Area 3 gives flag 8. An unknown area gets 0, which the library's standard filter does
        // not let pass.
        polyFlags[i] = NavArea::IsValid(area) ? static_cast<unsigned short>(1u << area) : 0;
    }
}

void NearestPolyQuery::process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) {
    for (int i = 0; i < count; ++i) {
        float closest[3];
        bool over = false;
        if (dtStatusFailed(m_query->closestPointOnPoly(refs[i], &m_target.x, closest, &over))) continue;
        const engine::Vector3 candidate{closest[0], closest[1], closest[2]};
        const float distance = (candidate - m_target).sqrMagnitude();
        // The library hands polygons over in batches, so the best so far is kept in members
        // between calls; ref 0 means none yet. An equal distance keeps the earlier polygon.
        if (ref == 0 || distance < m_best) {
            ref = refs[i];
            point = candidate;
            m_best = distance;
        }
    }
}

}  // namespace nav
