// `BillboardParticles::ParticlesContainer`: scatters billboard particles over the vertices of a
// mesh once, at start: a share (`density`) of the vertices, in order or shuffled, each particle's
// colour, size and grid cell drawn from a generator seeded with the particle system's seed, so
// every start gives the same field. The engine's shared random source is left as it was. A
// component beside a particle system and its renderer; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/animation_curve.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/render/material.h"
#include "src/core/enum_names.h"

namespace render {
class MeshRenderer;
class ParticleSystem;
}  // namespace render

namespace BillboardParticles {

class ParticlesContainer : public engine::Behaviour {
public:
    enum class GridSize : std::int32_t { One = 1, Two = 2, Three = 3, Four = 4 };
    KR_ENUM_NAMES_IN_CLASS(GridSize, One, Two, Three, Four)

    // One cell of the grid of looks.
    struct BillboardParams {
        engine::Vector2 size{1.0f, 1.0f};
        engine::Vector2 sizeRandomRange{1.0f, 1.0f};
        bool sizeFromVertexAlpha = false;
        float verticalOffset = 0.0f;
        bool colorsFromMesh = false;
        engine::Color color1 = engine::Color::gray();
        engine::Color color2 = engine::Color::gray();
    };

    ParticlesContainer();

    // The shared material of the particle renderer on this object; null without one.
    render::MaterialPtr particlesMaterial() const;
    void SetParticlesMaterial(render::MaterialPtr material);

    void UpdateParticles();
    void Start() override { UpdateParticles(); }

    std::vector<BillboardParams> billboardParams;
    engine::Ref<render::MeshRenderer> meshRenderer;
    bool shuffleVertices = true;
    engine::AnimationCurve sizeByVertexAlpha;
    float density = 1.0f;
    GridSize gridSize = GridSize::Two;
    engine::Ref<render::ParticleSystem> billboardsSystem;

private:
    void Emit(render::ParticleSystem& system, const std::vector<engine::Vector3>& vertices,
              const std::vector<engine::Color>& colors, std::int32_t count);

    // Reused between rebuilds.
    std::vector<std::int32_t> m_order;
    std::vector<float> m_keys;
};

}  // namespace BillboardParticles
