// A level-of-detail group: levels from the most detailed down, each with the renderers it shows
// and the screen-relative height (the object's size over the camera's view height at its
// distance) down to which it is used. For a camera the chosen level is the first whose height the
// object still reaches; below the last level the object is culled. A forced level overrides the
// choice. Headless, so nothing is switched; code reads the chosen level.
// A behaviour owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/render/renderer.h"

namespace render {

class Camera;

struct LOD {
    float screenRelativeTransitionHeight = 0.0f;
    std::vector<engine::Ref<Renderer>> renderers;
};

class LODGroup final : public engine::Behaviour {
public:
    static constexpr int kCulled = -1;
    static constexpr int kAutomatic = -1;

    const std::vector<LOD>& GetLODs() const { return m_lods; }
    // Heights must fall strictly from level to level within 0..1; other levels are refused with an
    // error line and the old ones stay.
    void SetLODs(std::vector<LOD> lods);
    int lodCount() const { return static_cast<int>(m_lods.size()); }
    // The object's size in its own units, and the point of it that distances are measured to.
    float size() const { return m_size; }
    void SetSize(float size);
    engine::Vector3 localReferencePoint() const { return m_localReferencePoint; }
    void SetLocalReferencePoint(engine::Vector3 point) { m_localReferencePoint = point; }

    // Keeps `index` whatever the camera; kAutomatic returns to the choice. A level the group lacks
    // is refused with an error line.
    void ForceLOD(int index);
    int forcedLOD() const { return m_forced; }

    // The object's height on the camera's screen, 1 filling its view height.
    float RelativeHeight(const Camera& camera) const;
    // The level the camera shows, or kCulled.
    int CurrentLOD(const Camera& camera) const;

    void Awake() override;

private:
    static bool Valid(const std::vector<LOD>& lods);

    std::vector<LOD> m_lods;
    float m_size = 1.0f;
    engine::Vector3 m_localReferencePoint;
    int m_forced = kAutomatic;

    static const bool s_registered;
};

}  // namespace render
