/*
 * Manages a renderer's material slots, tests whether a camera sees it and lists its stored fields
 * for registration. The slots and the record of copies work as a pair: materials() swaps a shared
 * material for a copy and notes its address, and replacing materials empties the record.
 * isVisible() goes through the virtual bounds(), so a mesh is tested by its own world box and not
 * by a point.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/geometry_utility.h"
#include "platform/render/mesh_filter.h"

namespace render {

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    m_materials = std::move(materials);
    // The record holds bare addresses. Kept after its copies are gone, an old address could match
    // a new material and leave that slot uncopied.
    m_instances.clear();
}

bool Renderer::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    const engine::Bounds box = bounds();
    // Layer 5 gives the mask value 32. The unsigned 1 lets layer 31 shift into the top bit without
    // touching a sign.
    const auto layerBit = 1u << static_cast<unsigned>(gameObject()->layer());
    for (const Camera* camera : Camera::allCameras()) {
        if ((static_cast<std::uint32_t>(camera->cullingMask()) & layerBit) == 0) continue;
        if (GeometryUtility::TestPlanesAABB(GeometryUtility::CalculateFrustumPlanes(*camera), box)) return true;
    }
    return false;
}

MaterialPtr Renderer::sharedMaterial() const { return m_materials.empty() ? nullptr : m_materials.front(); }

void Renderer::SetSharedMaterial(MaterialPtr material) {
    if (m_materials.empty()) {
        m_materials.push_back(std::move(material));
    } else {
        m_materials.front() = std::move(material);
    }
    m_instances.clear();
}

// Two slots that share one material end up with two separate copies, since only copies are looked
// up in the record, not their sources.
const std::vector<MaterialPtr>& Renderer::materials() {
    for (MaterialPtr& slot : m_materials) {
        if (slot == nullptr || std::find(m_instances.begin(), m_instances.end(), slot.get()) != m_instances.end()) {
            continue;
        }
        auto copy = std::make_shared<Material>(*slot);
        copy->SetName(slot->name() + std::string(Material::kInstanceSuffix));
        slot = std::move(copy);
        m_instances.push_back(slot.get());
    }
    return m_materials;
}

// Goes through materials(), so each filled slot gets its copy, not just the first.
MaterialPtr Renderer::material() {
    const auto& own = materials();
    return own.empty() ? nullptr : own.front();
}

engine::Bounds Renderer::bounds() const { return {transform()->position(), engine::Vector3::zero()}; }

std::vector<engine::FieldInfo> Renderer::Fields(std::vector<engine::FieldInfo> own) {
    std::vector<engine::FieldInfo> fields{engine::MakeField("materials", &Renderer::m_materials),
                                          engine::MakeField("shadowCastingMode", &Renderer::m_shadowCastingMode),
                                          engine::MakeField("receiveShadows", &Renderer::m_receiveShadows),
                                          engine::MakeField("sortingOrder", &Renderer::m_sortingOrder),
                                          engine::MakeField("sortingLayerName", &Renderer::m_sortingLayerName)};
    for (engine::FieldInfo& field : own) fields.push_back(std::move(field));
    return fields;
}

engine::Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter == nullptr || filter->sharedMesh() == nullptr) return Renderer::bounds();
    const engine::Bounds local = filter->sharedMesh()->bounds();
    const engine::Transform* own = transform();
    // Starts as a point at the mesh's centre, so nothing outside the mesh's box is taken in.
    // Carrying over all eight corners keeps rotation covered: extents (1, 1, 1) turned 45 degrees
    // about y reach about 1.41 in x and z.
    engine::Bounds world(own->TransformPoint(local.center), engine::Vector3::zero());
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner number pick the signs of x, y and z: corner 5, binary 101,
        // gives (1, -1, 1).
        const engine::Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        world.Encapsulate(own->TransformPoint(local.center + engine::Vector3::Scale(local.extents, sign)));
    }
    return world;
}

const bool MeshRenderer::s_registered = engine::ComponentRegistry::RegisterClass<MeshRenderer, void>(
    engine::ComponentRegistry::Kind::Component, "MeshRenderer", Renderer::Fields());

const bool ParticleSystemRenderer::s_registered = engine::ComponentRegistry::RegisterClass<ParticleSystemRenderer, void>(
    engine::ComponentRegistry::Kind::Component, "ParticleSystemRenderer", Renderer::Fields());

}  // namespace render
