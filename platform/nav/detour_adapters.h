// The pieces the tile cache asks its user for: a scratch allocator, a (non-)compressor and the
// step that gives each new polygon its area bit; and a block the library's own allocations can be
// staged in while a carved tile is made. The one header of this folder that includes the
// navigation library; used by the bake and the live mesh. One set per mesh, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include "platform/engine/vector3.h"
#include "platform/nav/nav_area.h"

namespace nav {

// The library's area id of an area index: 0 is no ground, so "Not Walkable" maps to it and every
// other index to index + 1.
inline uint8_t LibraryAreaOf(int area) {
    return area == NavArea::kNotWalkable ? DT_TILECACHE_NULL_AREA : static_cast<uint8_t>(area + 1);
}
inline int AreaIndexOf(uint8_t libraryArea) { return static_cast<int>(libraryArea) - 1; }

// Scratch memory for building one tile from its layer, handed out from one block and dropped whole
// before the next tile, so the tiles' temporaries do not each go to the heap. A tile that needs more than
// the block gets the rest from the heap, returned at the next reset.
class TileScratch final : public dtTileCacheAlloc {
public:
    explicit TileScratch(size_t capacity) : m_block(new uint8_t[capacity]), m_capacity(capacity) {}

    void reset() override {
        m_top = 0;
        m_overflow.clear();
    }
    void* alloc(size_t size) override {
        const size_t aligned = (size + 15) & ~size_t{15};
        if (m_top + aligned <= m_capacity) {
            void* p = m_block.get() + m_top;
            m_top += aligned;
            return p;
        }
        m_overflow.emplace_back(new uint8_t[size]);
        return m_overflow.back().get();
    }
    void free(void*) override {}

private:
    std::unique_ptr<uint8_t[]> m_block;
    size_t m_capacity;
    size_t m_top = 0;
    std::vector<std::unique_ptr<uint8_t[]>> m_overflow;
};

// While it lives, the library's allocations come from the given block, and its frees of them do
// nothing; what does not fit comes from the heap as the library's own allocator gives it. So a mesh
// tile built inside takes no heap memory once the block is large enough. One at a time, main
// thread only; nothing else sets the library's allocator.
class StagedLibraryAllocations {
public:
    explicit StagedLibraryAllocations(std::vector<uint8_t>& block);
    ~StagedLibraryAllocations();
    StagedLibraryAllocations(const StagedLibraryAllocations&) = delete;
    StagedLibraryAllocations& operator=(const StagedLibraryAllocations&) = delete;

    // Frees memory the library handed out inside, whether staged or from the heap.
    void Release(void* p);
    // The bytes that did not fit, so the block can grow before the next use.
    size_t missing() const { return m_missing; }

    void* Allocate(size_t size);
    bool Holds(const void* p) const;

private:
    uint8_t* m_block;
    size_t m_capacity;
    size_t m_top = 0;
    size_t m_missing = 0;
};

// Layers are stored as they are: a layer is small and copying it is faster than unpacking it.
class PlainLayerCodec final : public dtTileCacheCompressor {
public:
    int maxCompressedSize(int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed, int maxCompressedSize,
                      int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer, int maxBufferSize,
                        int* bufferSize) override;
};

// A polygon of area index i passes the queries whose area mask has bit i.
class AreaFlags final : public dtTileCacheMeshProcess {
public:
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};

// The polygon nearest to a point (by straight-line distance to its closest point), over the
// batches a polygon search hands over.
class NearestPolyQuery final : public dtPolyQuery {
public:
    void Begin(const dtNavMeshQuery* query, engine::Vector3 target) {
        m_query = query;
        m_target = target;
        m_best = 0.0f;
        ref = 0;
    }
    void process(const dtMeshTile* tile, dtPoly** polys, dtPolyRef* refs, int count) override;

    dtPolyRef ref = 0;
    engine::Vector3 point;

private:
    const dtNavMeshQuery* m_query = nullptr;
    engine::Vector3 m_target;
    float m_best = 0.0f;
};

}  // namespace nav
