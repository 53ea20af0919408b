/*
 * Picks a detail level by comparing the object's relative height on a camera's screen with each
 * level's threshold. The pick relies on the thresholds falling strictly, so both SetLODs and Awake
 * pass the levels through the same check before they are used. A forced level skips the measuring
 * altogether.
 */
#include "platform/render/lod_group.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"

namespace render {

// Starting from infinity lets the first level sit at 1. The condition is negated as a whole so
// that NaN, which fails every comparison, is refused. Heights 0.6, 0.3, 0.1 pass; 0.5, 0.5 do not.
// An empty list is valid.
bool LODGroup::Valid(const std::vector<LOD>& lods) {
    float above = std::numeric_limits<float>::infinity();
    for (const LOD& lod : lods) {
        const float height = lod.screenRelativeTransitionHeight;
        if (!(height >= 0.0f && height <= 1.0f && height < above)) return false;
        above = height;
    }
    return true;
}

void LODGroup::SetLODs(std::vector<LOD> lods) {
    if (!Valid(lods)) {
        engine::Debug::LogError("LODGroup levels need heights that fall from level to level within 0..1");
        return;
    }
    m_lods = std::move(lods);
    // A forced index past the new last level would read as a level that is gone, so the choice
    // becomes automatic again.
    if (m_forced >= lodCount()) m_forced = kAutomatic;
}

void LODGroup::SetSize(float size) {
    if (!(size >= 0.0f) || std::isinf(size)) {
        engine::Debug::LogError(fmt::format("LODGroup size {0} is refused", size));
        return;
    }
    m_size = size;
}

void LODGroup::ForceLOD(int index) {
    // kAutomatic is -1, so the accepted range runs from -1 to the last index.
    if (index < kAutomatic || index >= lodCount()) {
        engine::Debug::LogError(fmt::format("LODGroup has no level {0} of {1}", index, lodCount()));
        return;
    }
    m_forced = index;
}

float LODGroup::RelativeHeight(const Camera& camera) const {
    const engine::Vector3 scale = transform()->lossyScale();
    // The largest axis counts, by magnitude, so a mirrored object with a negative scale keeps a
    // positive size.
    const float worldSize = m_size * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    if (camera.orthographic()) return worldSize / (2.0f * camera.orthographicSize());
    const float distance =
        engine::Vector3::Distance(camera.transform()->position(), transform()->TransformPoint(m_localReferencePoint));
    // The view height at that distance. A world size of 6 seen from 10 units with a 60 degree
    // field of view gives 6 / 11.55, about 0.52.
    const float viewHeight = 2.0f * distance * std::tan(camera.fieldOfView() * 0.5f * engine::Mathf::Deg2Rad);
    // At no distance the height is infinite, which selects the first level.
    return viewHeight > 0.0f ? worldSize / viewHeight : std::numeric_limits<float>::infinity();
}

int LODGroup::CurrentLOD(const Camera& camera) const {
    if (m_forced != kAutomatic) return m_forced;
    const float height = RelativeHeight(camera);
    for (int i = 0; i < lodCount(); ++i) {
        // With heights 0.6, 0.3, 0.1 a relative height of 0.52 gives level 1, and 0.05 reaches
        // none and is culled.
        if (height >= m_lods[static_cast<size_t>(i)].screenRelativeTransitionHeight) return i;
    }
    return kCulled;
}

void LODGroup::Awake() {
    // Stored levels come straight from the scene.
    if (!Valid(m_lods)) {
        engine::Debug::LogError(fmt::format("LODGroup on \"{0}\": its levels' heights do not fall within 0..1; none are used",
                                            gameObject()->name()));
        m_lods.clear();
    }
    if (!(m_size >= 0.0f) || std::isinf(m_size)) {
        engine::Debug::LogError(fmt::format("LODGroup on \"{0}\": size {1} is refused; 1 is used", gameObject()->name(), m_size));
        m_size = 1.0f;
    }
}

KR_RECORD(LOD, KR_FIELD(screenRelativeTransitionHeight), KR_FIELD(renderers));

const bool LODGroup::s_registered = engine::ComponentRegistry::RegisterClass<LODGroup, void>(
    engine::ComponentRegistry::Kind::Component, "LODGroup",
    {engine::MakeField("lods", &LODGroup::m_lods), engine::MakeField("size", &LODGroup::m_size),
     engine::MakeField("localReferencePoint", &LODGroup::m_localReferencePoint)});

}  // namespace render
