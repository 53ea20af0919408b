// A renderer on a game object: the list of materials it draws with, one per sub-mesh slot. The
// shared list holds materials that other renderers may hold too; asking for `materials()` gives
// the renderer copies of its own, named "<name> (Instance)", which then fill its slots. Headless:
// nothing draws. Owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/render/material.h"

namespace render {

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

protected:
    Renderer() = default;

private:
    std::vector<MaterialPtr> m_materials;
    std::vector<const Material*> m_instances;  // the copies this renderer made, still in its slots
};

// The renderer of a static or animated mesh; the one kind the quality code switches.
class MeshRenderer final : public Renderer {};

// The renderer of a particle system's particles, on the system's object.
class ParticleSystemRenderer final : public Renderer {};

}  // namespace render
