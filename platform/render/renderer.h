// A renderer on a game object: the list of materials it draws with, one per sub-mesh slot. The
// shared list holds materials that other renderers may hold too; asking for `materials()` gives
// the renderer copies of its own, named "<name> (Instance)", which then fill its slots. Headless:
// nothing draws. It also holds how it takes part in shadows and in the drawing order, and gives
// the world box it covers. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/bounds.h"
#include "platform/engine/stored_field.h"
#include "platform/render/material.h"

namespace render {

enum class ShadowCastingMode : int32_t { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class Renderer : public engine::Behaviour {
public:
    // The slots as they are; an empty slot is null.
    const std::vector<MaterialPtr>& sharedMaterials() const { return m_materials; }
    // Replaces every slot; copies made for this renderer before are let go.
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    // The first slot, or null.
    MaterialPtr sharedMaterial() const;
    void SetSharedMaterial(MaterialPtr material);

    // This renderer's own copies: each slot not yet holding one gets a copy of its material named
    // "<name> (Instance)" (empty slots stay empty); later calls give the same copies.
    const std::vector<MaterialPtr>& materials();
    MaterialPtr material();

    ShadowCastingMode shadowCastingMode() const { return m_shadowCastingMode; }
    void SetShadowCastingMode(ShadowCastingMode mode) { m_shadowCastingMode = mode; }
    bool receiveShadows() const { return m_receiveShadows; }
    void SetReceiveShadows(bool value) { m_receiveShadows = value; }
    int32_t sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int32_t order) { m_sortingOrder = order; }
    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    void SetSortingLayerName(std::string name) { m_sortingLayerName = std::move(name); }

    // The world box of what it draws; an empty box at its position by default.
    virtual engine::Bounds bounds() const;
    // Seen by a camera now: enabled on an active object, on a layer some enabled camera draws, and
    // its box inside that camera's frustum.
    bool isVisible() const;

protected:
    Renderer() = default;
    // The stored fields every renderer has followed by `own`, for the registration of each kind.
    static std::vector<engine::FieldInfo> Fields(std::vector<engine::FieldInfo> own = {});

private:
    std::vector<MaterialPtr> m_materials;
    std::vector<const Material*> m_instances;  // the copies this renderer made, still in its slots
    ShadowCastingMode m_shadowCastingMode = ShadowCastingMode::On;
    bool m_receiveShadows = true;
    int32_t m_sortingOrder = 0;
    std::string m_sortingLayerName = "Default";
};

// The renderer of a static or animated mesh (the mesh of the object's MeshFilter); the one kind
// the quality code switches.
class MeshRenderer final : public Renderer {
public:
    // The mesh's bounds carried into the world by the object's transform.
    engine::Bounds bounds() const override;

private:
    static const bool s_registered;
};

// The renderer of a particle system's particles, on the system's object.
class ParticleSystemRenderer final : public Renderer {
    static const bool s_registered;
};

}  // namespace render
