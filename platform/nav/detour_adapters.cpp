#include "platform/nav/detour_adapters.h"

#include <cstring>

namespace nav {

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
        if (ref == 0 || distance < m_best) {
            ref = refs[i];
            point = candidate;
            m_best = distance;
        }
    }
}

}  // namespace nav
