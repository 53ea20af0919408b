/*
 * Builds a field of still billboards on a mesh's vertices. UpdateParticles lines this object up
 * with the mesh, settles the order in which vertices are used, and hands the chosen share to Emit,
 * which turns each one into a particle. Both draw from one seeded sequence, so the number and
 * order of the draws are part of the look: adding, dropping or moving one shifts the draws that
 * follow it.
 */
#include "src/fx/effects/particles_container.h"

#include <algorithm>
#include <numeric>

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

namespace BillboardParticles {

KR_RECORD(ParticlesContainer::BillboardParams, KR_FIELD(size), KR_FIELD(sizeRandomRange), KR_FIELD(sizeFromVertexAlpha),
          KR_FIELD(verticalOffset), KR_FIELD(colorsFromMesh), KR_FIELD(color1), KR_FIELD(color2));
KR_COMPONENT(ParticlesContainer, KR_FIELD(billboardParams), KR_FIELD(meshRenderer), KR_FIELD(shuffleVertices),
             KR_FIELD(sizeByVertexAlpha), KR_FIELD(density), KR_FIELD(gridSize));

namespace {

// Draws from a seeded sequence of the engine's generator and puts the shared sequence back, so the
// engine's later draws (bots, kick times) are the ones they would have been.
class SeededDraws {
public:
    // The state is saved in the initialiser, before the body reseeds; the other way round the
    // destructor would restore the seeded sequence.
    explicit SeededDraws(std::uint32_t seed) : m_saved(engine::Random::state()) {
        engine::Random::InitState(static_cast<int>(seed));
    }
    ~SeededDraws() { engine::Random::SetState(m_saved); }
    // A copy would put the saved state back a second time, undoing draws made in between.
    SeededDraws(const SeededDraws&) = delete;
    SeededDraws& operator=(const SeededDraws&) = delete;

private:
    engine::Random::State m_saved;
};

}  // namespace

// Sixteen looks fill the largest grid, 4 by 4, so the default list never has to grow.
ParticlesContainer::ParticlesContainer()
    : billboardParams(16), sizeByVertexAlpha(engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f)) {}

render::MaterialPtr ParticlesContainer::particlesMaterial() const {
    const auto* renderer = GetComponent<render::ParticleSystemRenderer>();
    return renderer != nullptr ? renderer->sharedMaterial() : nullptr;
}

// Without a renderer the material is dropped silently.
void ParticlesContainer::SetParticlesMaterial(render::MaterialPtr material) {
    if (auto* renderer = GetComponent<render::ParticleSystemRenderer>()) {
        renderer->SetSharedMaterial(std::move(material));
    }
}

void ParticlesContainer::UpdateParticles() {
    billboardsSystem = GetComponent<render::ParticleSystem>();
    render::ParticleSystem* system = billboardsSystem.Get();
    const render::MeshRenderer* source = meshRenderer.Get();
    if (system == nullptr || source == nullptr) return;
    // Cleared before the mesh is looked at, so a source without a mesh leaves an empty field
    // rather than the old one.
    system->Clear();

    const auto* filter = source->GetComponent<render::MeshFilter>();
    const render::MeshPtr mesh = filter != nullptr ? filter->sharedMesh() : nullptr;
    // Emit passes the vertices on untransformed, so this object's own pose and scale have to bring
    // them over the mesh.
    transform()->SetPosition(source->transform()->position());
    transform()->SetRotation(source->transform()->rotation());
    transform()->SetLocalScale(source->transform()->lossyScale());
    if (mesh == nullptr) return;

    const std::int32_t n = mesh->vertexCount();
    // Rounds down: a density of 0.25 on 10 vertices gives 2 particles. The clamp means a density
    // above 1 uses each vertex once, and a negative one none.
    const std::int32_t count = std::clamp(static_cast<std::int32_t>(std::floor(density * static_cast<float>(n))), 0, n);
    system->SetMaxParticles(count);
    const size_t cells = static_cast<size_t>(gridSize) * static_cast<size_t>(gridSize);
    // Emit indexes up to the last cell, so a short list is padded with default looks; a longer one
    // keeps its extra entries unused.
    if (billboardParams.size() < cells) billboardParams.resize(cells);

    // Lives to the end of the function, so the draws inside Emit are covered too.
    const SeededDraws draws(system->randomSeed());
    m_order.resize(static_cast<size_t>(n));
    std::iota(m_order.begin(), m_order.end(), 0);
    if (shuffleVertices) {
        m_keys.resize(static_cast<size_t>(n));
        for (float& key : m_keys) key = engine::Random::value();
        // Keys are looked up by vertex index and stay in place while the order is sorted; equal
        // keys keep mesh order.
        std::stable_sort(m_order.begin(), m_order.end(), [this](std::int32_t a, std::int32_t b) {
            return m_keys[static_cast<size_t>(a)] < m_keys[static_cast<size_t>(b)];
        });
    }
    const std::vector<engine::Color>& colors = mesh->colors();
    // Emit indexes colours by vertex, so a list of any other length is passed as empty, meaning no
    // colours.
    Emit(*system, mesh->vertices(), colors.size() == static_cast<size_t>(n) ? colors : std::vector<engine::Color>{},
         count);
    system->Play();
}

// Needs an order of at least count entries and a look for each grid cell, both prepared by
// UpdateParticles.
void ParticlesContainer::Emit(render::ParticleSystem& system, const std::vector<engine::Vector3>& vertices,
                              const std::vector<engine::Color>& colors, std::int32_t count) {
    const std::int32_t cells = static_cast<std::int32_t>(gridSize) * static_cast<std::int32_t>(gridSize);
    for (std::int32_t i = 0; i < count; ++i) {
        const auto v = static_cast<size_t>(m_order[static_cast<size_t>(i)]);
        const float r1 = engine::Random::value();
        // On a 2 by 2 grid a draw of 0.6 gives 2.4, so cell 2; the min keeps a draw of exactly 1
        // in cell 3 instead of past the end.
        const BillboardParams& p = billboardParams[static_cast<size_t>(
            std::min(static_cast<std::int32_t>(r1 * static_cast<float>(cells)), cells - 1))];
        engine::Color color = engine::Color::Lerp(p.color1, p.color2, engine::Random::value());
        float k = 1.0f;
        if (!colors.empty()) {
            if (p.colorsFromMesh) color = {colors[v].r, colors[v].g, colors[v].b, color.a};
            if (p.sizeFromVertexAlpha) k = sizeByVertexAlpha.Evaluate(colors[v].a);
        }
        render::ParticleSystem::EmitParams params;
        // Alpha carries r1, the draw that chose the cell, not opacity, so the alphas of color1 and
        // color2 do not reach the particle. Passing through Color32 rounds every channel to eight
        // bits.
        params.startColor = engine::Color(engine::Color32(engine::Color{color.r, color.g, color.b, r1}));
        const float s = engine::Random::Range(p.sizeRandomRange.x, p.sizeRandomRange.y);
        const engine::Vector3 size{s * p.size.x * k, s * p.size.y * k, k};
        params.startSize3D = size;
        // Raised by a third of the height: a billboard 3 high sits 1 above its vertex, plus the
        // cell's offset.
        params.position = vertices[v] + engine::Vector3{0.0f, size.y / 3.0f + p.verticalOffset, 0.0f};
        system.Emit(params, 1);
    }
}

}  // namespace BillboardParticles
