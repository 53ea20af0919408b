// `MaterialsContainer`: gives the renderers under its object private copies of their materials and
// lists the copies, by shader if asked. Renderers tagged "IgnoreMaterial" keep theirs. Each slot
// gets the copy of the material it held. Filled on first use (again while it has found none). A
// component; main thread only.
#pragma once

#include <map>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/material.h"

namespace render {
class Renderer;
class Shader;
}  // namespace render

class MaterialsContainer : public engine::Behaviour {
public:
    // The copies, in order of their materials' first appearance.
    const std::vector<render::MaterialPtr>& Materials();
    // A new list of the copies drawn with `shader`, in order.
    std::vector<render::MaterialPtr> GetMaterials(const render::Shader& shader);

private:
    void Fill();

    std::vector<render::MaterialPtr> sharedMaterials;
    std::vector<render::MaterialPtr> processMaterials;
    std::vector<engine::Ref<render::Renderer>> renderers;
    std::map<render::MaterialPtr, std::vector<engine::Ref<render::Renderer>>> renderersBySharedMaterials;
};
