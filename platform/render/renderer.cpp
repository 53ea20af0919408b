#include "platform/render/renderer.h"

#include <algorithm>

namespace render {

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    m_materials = std::move(materials);
    m_instances.clear();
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

MaterialPtr Renderer::material() {
    const auto& own = materials();
    return own.empty() ? nullptr : own.front();
}

}  // namespace render
